// The bytes a passkey ceremony on a security key assembles itself, because no browser stands
// between the application and the key: the client data the key signs over, and the attestation
// object the service reads a new credential from.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

enum class Fido2Ceremony { create, get };

// {"type":"webauthn.create" or "webauthn.get","challenge":<base64url of the challenge, no
// padding>,"origin":"https://<relying party id>","crossOrigin":false}, compact, in that order:
// the key signs over the SHA-256 of exactly these bytes, and the service checks them member by
// member.
QByteArray fido2ClientDataJSON(Fido2Ceremony ceremony, const QByteArray &challenge,
                               const QString &relyingPartyId);

// The CBOR map {"fmt": "none", "attStmt": {}, "authData": <bytes>} in canonical key order: what
// the service receives for a credential made without attestation.
QByteArray fido2NoneAttestationObject(const QByteArray &authenticatorData);

// The content of a CBOR byte string that fills the whole input; none for anything else.
std::optional<QByteArray> fido2ByteStringContent(const QByteArray &cbor);

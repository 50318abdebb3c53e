// One connection to the FIDO2 security keys plugged into this computer, as the passkey ceremony
// drives it. Every call but cancel() blocks on the key (for as long as the user takes to touch
// it) and runs on a worker thread; cancel() comes from the main thread while one of them blocks.
// Statuses are libfido2's: FIDO_OK, or one of the FIDO_ERR_* codes of <fido/err.h>; and
// fido2LibraryMissing (Fido2Library.h) where the library could not be loaded.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

// A status and, exactly when the status is FIDO_OK, the value.
template<typename T> struct Fido2Result
{
    int status = 0;
    std::optional<T> value;
};

// What the key can do to verify its user.
struct Fido2KeyInfo
{
    // A PIN has been set on the key.
    bool hasPin = false;
    // The key verifies the user by itself (a fingerprint, say), without a PIN from us.
    bool hasBuiltInVerification = false;
};

// A discoverable credential with user verification, attested with nothing (fmt "none").
struct Fido2CredentialRequest
{
    // SHA-256 of the clientDataJSON the credential is made for.
    QByteArray clientDataHash;
    QString relyingPartyId;
    QByteArray userId;
    QString userName;
    QString userDisplayName;
    // Credentials of the account that the key must not hold already.
    QList<QByteArray> excludedCredentialIds;
};

struct Fido2MadeCredential
{
    QByteArray credentialId;
    // The authenticator data as the key signed it, not CBOR-wrapped.
    QByteArray authenticatorData;
};

// A signature with user verification by any discoverable credential of the relying party: no
// allow list, the key offers what it holds.
struct Fido2AssertionRequest
{
    QByteArray clientDataHash;
    QString relyingPartyId;
};

struct Fido2Assertion
{
    QByteArray credentialId;
    QByteArray authenticatorData;
    QByteArray signature;
    // Empty when the key sent none.
    QByteArray userHandle;
};

class Fido2Device
{
public:
    virtual ~Fido2Device() = default;

    // Opens the first key plugged in; FIDO_ERR_NOTFOUND while there is none.
    virtual Fido2Result<Fido2KeyInfo> open() = 0;
    // After a successful open(). An empty PIN sends none; the implementation never keeps it.
    virtual Fido2Result<Fido2MadeCredential> makeCredential(const Fido2CredentialRequest &request,
                                                            const QByteArray &pin)
            = 0;
    virtual Fido2Result<Fido2Assertion> getAssertion(const Fido2AssertionRequest &request,
                                                     const QByteArray &pin)
            = 0;
    // Safe from any thread: the call that blocks on the key ends with FIDO_ERR_KEEPALIVE_CANCEL.
    // Nothing happens when no call blocks.
    virtual void cancel() = 0;
};

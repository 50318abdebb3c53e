// The bytes of a passkey ceremony that come from outside: the authenticator data a security key
// hands back, as a CBOR byte string, the challenge and relying party the service sends, and the
// base64url text the service sends every byte field in.
//
// Input: the first byte picks the reader, the rest is its input. A byte string is read only when
// it fills the input, and the attestation object made of its content ends with that content as a
// byte string of its own. The client data is compact JSON holding exactly the challenge and the
// origin it was given. Text read as base64url gives bytes whose encoding has the text's length
// without its padding and reads back as the same bytes.
#include "FuzzCheck.h"

#include "Platform/Base64Url.h"
#include "Platform/Fido2Encoding.h"

#include <QByteArray>
#include <QString>

#include <nlohmann/json.hpp>

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace {

void readAuthenticatorData(const QByteArray &cbor)
{
    const std::optional<QByteArray> content = fido2ByteStringContent(cbor);
    if (!content)
        return;
    FUZZ_CHECK(content->size() < cbor.size());
    FUZZ_CHECK(cbor.endsWith(*content));
    const QByteArray attestation = fido2NoneAttestationObject(*content);
    // A byte string's head is 1, 2, 3, 5 or 9 bytes long.
    bool endsWithIt = false;
    for (const qsizetype head : {1, 2, 3, 5, 9}) {
        if (attestation.size() >= content->size() + head)
            endsWithIt = endsWithIt
                    || fido2ByteStringContent(attestation.right(content->size() + head)) == content;
    }
    FUZZ_CHECK(endsWithIt);
}

// The challenge, a NUL, then the relying party's id.
void buildClientData(const QByteArray &input)
{
    const qsizetype separator = input.indexOf('\0');
    const QByteArray challenge = separator < 0 ? input : input.first(separator);
    const QString relyingPartyId
            = separator < 0 ? QString() : QString::fromUtf8(input.sliced(separator + 1));
    for (const Fido2Ceremony ceremony : {Fido2Ceremony::create, Fido2Ceremony::get}) {
        const QByteArray json = fido2ClientDataJSON(ceremony, challenge, relyingPartyId);
        const auto clientData = nlohmann::ordered_json::parse(json.toStdString());
        FUZZ_CHECK(clientData.size() == 4);
        FUZZ_CHECK(clientData.dump() == json.toStdString());
        const auto encoded = clientData.at("challenge").get<std::string>();
        FUZZ_CHECK(base64URLDecoded(QString::fromStdString(encoded)) == challenge);
        FUZZ_CHECK(clientData.at("origin") == "https://" + relyingPartyId.toStdString());
    }
}

void readBase64URL(const QByteArray &input)
{
    const QString text = QString::fromUtf8(input);
    const std::optional<QByteArray> bytes = base64URLDecoded(text);
    if (!bytes)
        return;
    const QString encoded = base64URLEncoded(*bytes);
    qsizetype unpadded = text.size();
    while (unpadded > 0 && text.at(unpadded - 1) == u'=')
        --unpadded;
    FUZZ_CHECK(encoded.size() == unpadded);
    FUZZ_CHECK(base64URLDecoded(encoded) == bytes);
}

using FuzzCheck::Reader;

// Seeds name their reader by its position: new readers go at the end.
constexpr std::array<Reader, 3> readers {&readAuthenticatorData, &buildClientData, &readBase64URL};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    return FuzzCheck::readWithChosenReader(readers, data, size);
}

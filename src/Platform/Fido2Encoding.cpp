#include "Platform/Fido2Encoding.h"

#include "Platform/Base64Url.h"

#include <nlohmann/json.hpp>

namespace {

constexpr unsigned char byteStringType = 2;

// The head of a definite byte string of `length` bytes, in its shortest form: the length in the
// head itself, else in the 1, 2, 4 or 8 big-endian bytes after it.
QByteArray byteStringHead(quint64 length)
{
    if (length < 24)
        return QByteArray(1, char(byteStringType << 5 | length));
    // Info 24 to 27: the length in 1, 2, 4 or 8 bytes.
    unsigned char info = 24;
    int lengthBytes = 1;
    while (lengthBytes < 8 && length >> (lengthBytes * 8) != 0) {
        ++info;
        lengthBytes *= 2;
    }
    QByteArray head(1, char(byteStringType << 5 | info));
    for (int shift = (lengthBytes - 1) * 8; shift >= 0; shift -= 8)
        head.append(char(length >> shift & 0xff));
    return head;
}

} // namespace

QByteArray fido2ClientDataJSON(Fido2Ceremony ceremony, const QByteArray &challenge,
                               const QString &relyingPartyId)
{
    // Ordered and compact: the service may compare the bytes, not only the members.
    nlohmann::ordered_json clientData;
    clientData["type"] = ceremony == Fido2Ceremony::create ? "webauthn.create" : "webauthn.get";
    clientData["challenge"] = base64URLEncoded(challenge).toStdString();
    clientData["origin"] = "https://" + relyingPartyId.toStdString();
    clientData["crossOrigin"] = false;
    return QByteArray::fromStdString(clientData.dump());
}

QByteArray fido2NoneAttestationObject(const QByteArray &authenticatorData)
{
    // A map of three pairs: the text "fmt", the text "none"; the text "attStmt", an empty map;
    // the text "authData", the bytes.
    static constexpr char fixedPart[] = "\xa3"
                                        "\x63"
                                        "fmt"
                                        "\x64"
                                        "none"
                                        "\x67"
                                        "attStmt"
                                        "\xa0"
                                        "\x68"
                                        "authData";
    return QByteArray(fixedPart, sizeof(fixedPart) - 1)
            + byteStringHead(quint64(authenticatorData.size())) + authenticatorData;
}

std::optional<QByteArray> fido2ByteStringContent(const QByteArray &cbor)
{
    // Read by hand rather than by a CBOR library, which sizes what a head claims before it looks
    // for it: a key's four bytes claiming an array of four thousand million items cost gigabytes.
    if (cbor.isEmpty())
        return std::nullopt;
    const auto initial = static_cast<unsigned char>(cbor.front());
    if (initial >> 5 != byteStringType)
        return std::nullopt;
    // The length is in the head itself, or in the 1, 2, 4 or 8 bytes after it, big-endian; the
    // other values are reserved, or an indefinite length.
    const unsigned char info = initial & 0x1f;
    const qsizetype lengthBytes = info < 24 ? 0 : info < 28 ? qsizetype(1) << (info - 24) : -1;
    if (lengthBytes < 0 || cbor.size() < 1 + lengthBytes)
        return std::nullopt;
    quint64 length = lengthBytes == 0 ? info : 0;
    for (qsizetype at = 1; at <= lengthBytes; ++at)
        length = length << 8 | static_cast<unsigned char>(cbor.at(at));
    const qsizetype head = 1 + lengthBytes;
    if (length != quint64(cbor.size() - head))
        return std::nullopt;
    return cbor.sliced(head);
}

#include "Platform/Fido2Encoding.h"

#include "Platform/Base64Url.h"

#include <cbor.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <memory>

namespace {

struct CborItemRelease
{
    void operator()(cbor_item_t *item) const { cbor_decref(&item); }
};
using CborItem = std::unique_ptr<cbor_item_t, CborItemRelease>;

cbor_data cborBytesOf(const QByteArray &bytes)
{
    return reinterpret_cast<cbor_data>(bytes.constData());
}

// Hands ownership of both items to the map.
void addPair(cbor_item_t *map, cbor_item_t *key, cbor_item_t *value)
{
    cbor_map_add(map, cbor_pair {cbor_move(key), cbor_move(value)});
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
    const CborItem attestation(cbor_new_definite_map(3));
    addPair(attestation.get(), cbor_build_string("fmt"), cbor_build_string("none"));
    addPair(attestation.get(), cbor_build_string("attStmt"), cbor_new_definite_map(0));
    addPair(attestation.get(), cbor_build_string("authData"),
            cbor_build_bytestring(cborBytesOf(authenticatorData),
                                  size_t(authenticatorData.size())));

    unsigned char *buffer = nullptr;
    size_t capacity = 0;
    const size_t length = cbor_serialize_alloc(attestation.get(), &buffer, &capacity);
    QByteArray serialized(reinterpret_cast<const char *>(buffer), qsizetype(length));
    std::free(buffer);
    return serialized;
}

std::optional<QByteArray> fido2ByteStringContent(const QByteArray &cbor)
{
    // Read by hand rather than by libcbor, which sizes what a head claims before it looks for
    // it: a key's four bytes claiming an array of four thousand million items cost gigabytes.
    if (cbor.isEmpty())
        return std::nullopt;
    const auto initial = static_cast<unsigned char>(cbor.front());
    constexpr unsigned char byteStringType = 2;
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

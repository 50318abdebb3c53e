/*
 * Pins down the exact bytes of three WebAuthn encodings: the client data JSON, the attestation
 * object without a statement, and the content taken out of a CBOR byte string. The client data is
 * compared as whole text. The attestation object is read back with libcbor, so its structure is
 * judged by an independent reader, and then compared once byte for byte. The byte string reader
 * gets well-formed heads of several lengths and a table of inputs it must refuse.
 */
#include "Platform/Fido2Encoding.h"

#include "TestSupport/QtPrinters.h"

#include <cbor.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

using namespace Qt::StringLiterals;

namespace {

TEST(Fido2ClientData, IsCompactOrderedJSONWithTheCanonicalChallengeAndTheHttpsOrigin)
{
    // Chosen to show the alphabet and the padding: ordinary Base64 gives +/+/YWI= for these five
    // bytes, and the URL form without padding gives -_-_YWI.
    const QByteArray challenge = QByteArray::fromHex("fbffbf6162");
    EXPECT_EQ(
            fido2ClientDataJSON(Fido2Ceremony::create, challenge, u"pelfin.example"_s),
            R"({"type":"webauthn.create","challenge":"-_-_YWI","origin":"https://pelfin.example","crossOrigin":false})");
    EXPECT_EQ(
            fido2ClientDataJSON(Fido2Ceremony::get, challenge, u"pelfin.example"_s),
            R"({"type":"webauthn.get","challenge":"-_-_YWI","origin":"https://pelfin.example","crossOrigin":false})");
}

// Drops the reference that cbor_load() returned. cbor_decref() wants the address of a pointer,
// which the parameter provides.
struct CborItemRelease
{
    void operator()(cbor_item_t *item) const { cbor_decref(&item); }
};

QByteArray bytesOf(cbor_item_t *byteString)
{
    return QByteArray(reinterpret_cast<const char *>(cbor_bytestring_handle(byteString)),
                      qsizetype(cbor_bytestring_length(byteString)));
}

// Strings in CBOR carry their length and no terminating NUL, so the length has to be passed along.
std::string textOf(cbor_item_t *string)
{
    return std::string(reinterpret_cast<const char *>(cbor_string_handle(string)),
                       cbor_string_length(string));
}

TEST(Fido2AttestationObject, DecodesToTheNoneFormatWithAnEmptyStatementAndTheKeysAuthData)
{
    // Long enough for a two-byte length, as real authenticator data with a credential is.
    const QByteArray authData = QByteArray(37, '\x49') + QByteArray(300, '\x01');
    // 37 + 300 = 337 bytes, more than the 255 that a single length byte can state.
    const QByteArray encoded = fido2NoneAttestationObject(authData);

    cbor_load_result result {};
    const std::unique_ptr<cbor_item_t, CborItemRelease> root(cbor_load(
            reinterpret_cast<cbor_data>(encoded.constData()), size_t(encoded.size()), &result));
    ASSERT_TRUE(root);
    // cbor_load() stops after one item, so bytes behind it would show only in this count.
    EXPECT_EQ(result.read, size_t(encoded.size())) << "nothing trails the map";
    ASSERT_TRUE(cbor_isa_map(root.get()));
    // Has to stop the test on a mismatch, because three pairs are indexed below.
    ASSERT_EQ(cbor_map_size(root.get()), 3u);
    const cbor_pair *pairs = cbor_map_handle(root.get());
    // Canonical order (shorter keys first), which strict readers of the service require.
    EXPECT_EQ(textOf(pairs[0].key), "fmt");
    EXPECT_EQ(textOf(pairs[0].value), "none");
    EXPECT_EQ(textOf(pairs[1].key), "attStmt");
    ASSERT_TRUE(cbor_isa_map(pairs[1].value));
    EXPECT_EQ(cbor_map_size(pairs[1].value), 0u);
    EXPECT_EQ(textOf(pairs[2].key), "authData");
    ASSERT_TRUE(cbor_isa_bytestring(pairs[2].value));
    EXPECT_EQ(bytesOf(pairs[2].value), authData);

    // The head 44 announces a byte string of four bytes, and the four given bytes follow
    // unchanged.
    EXPECT_EQ(fido2NoneAttestationObject(QByteArray::fromHex("49960de5")).toHex(),
              "a363666d74646e6f6e656761747453746d74a06861757468446174614449960de5")
            << "the exact bytes for a short authData";
}

TEST(Fido2ByteString, GivesTheContentOfAWholeByteStringAndNothingElse)
{
    EXPECT_EQ(fido2ByteStringContent(QByteArray::fromHex("4449960de5")),
              QByteArray::fromHex("49960de5"));
    // An empty byte string is a result: the optional holds empty bytes and is not nullopt, as it
    // is for the refused inputs below.
    EXPECT_EQ(fido2ByteStringContent(QByteArray::fromHex("40")), QByteArray());
    EXPECT_EQ(fido2ByteStringContent(QByteArray::fromHex("5802abcd")), QByteArray::fromHex("abcd"))
            << "its length in the byte after the head";
    EXPECT_EQ(fido2ByteStringContent(QByteArray::fromHex("5b0000000000000002abcd")),
              QByteArray::fromHex("abcd"))
            << "its length in eight bytes";

    // A refusal is nullopt for the whole input. 4449960d announces four bytes and brings three,
    // while 4449960de500 brings one too many.
    const struct
    {
        const char *name;
        const char *hex;
    } refused[] = {
            {"nothing", ""},
            {"a text string", "6449960de5"},
            {"a byte string cut short", "4449960d"},
            {"bytes after it", "4449960de500"},
            {"an indefinite byte string", "5f4249965f"},
            {"a length claiming more than there is", "5affffffff00"},
            {"a length cut short", "5a0000"},
            {"a reserved length", "5c00"},
            // Costs nothing to refuse: nothing is made for what the head claims.
            {"an array claiming four thousand million items", "9affffffff"},
            {"a map claiming four thousand million pairs", "baffffffff"},
    };
    for (const auto &[name, hex] : refused) {
        SCOPED_TRACE(name);
        EXPECT_EQ(fido2ByteStringContent(QByteArray::fromHex(hex)), std::nullopt);
    }
}

} // namespace

// The passkey ceremony over libfido2, down to the reports of a security key: the key is a fake
// that libfido2 reaches through its I/O hooks, and the service's side is played by libfido2's own
// checks of a relying party.

#include "Platform/Fido2HidDevice.h"

#include "Models/PasskeyCeremonyError.h"
#include "Platform/Base64Url.h"
#include "Platform/Fido2Library.h"
#include "Services/Fido2Failure.h"
#include "Services/PlatformPasskeyCeremony.h"
#include "TestSupport/CeremonyOutcome.h"
#include "TestSupport/FakeSecurityKey.h"
#include "TestSupport/FakeSecurityKeyPrompt.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RecordingErrorReporter.h"
#include "TestSupport/RunTask.h"

#include <QCryptographicHash>
#include <QStringList>

#include <cbor.h>
#include <fido.h>
#include <fido/es256.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using TestSupport::ceremonyError;
using TestSupport::FakeSecurityKey;
using TestSupport::FakeSecurityKeyPrompt;
using TestSupport::keepOutcome;
using TestSupport::RecordingErrorReporter;
using TestSupport::runTask;
using TestSupport::runUntil;
using FailureKind = PasskeyFailureKind;

namespace {

const auto serviceDomain = u"pelfin.example"_s;
// The raw bytes. The creation options carry them as Base64url, and the sign-in must give back
// exactly these.
const QByteArray userHandle = "usr_8f2c41d7";

QByteArray sha256(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// In hex, for failures a reader can compare.
QStringList hex(const QList<QByteArray> &hashes)
{
    QStringList hex;
    for (const QByteArray &hash : hashes)
        hex.append(QString::fromLatin1(hash.toHex()));
    return hex;
}

// The pointer reaches into the array, so it is good only while that array lives and is not
// changed.
const unsigned char *fido2HidDeviceBytesOf(const QByteArray &bytes)
{
    return reinterpret_cast<const unsigned char *>(bytes.constData());
}

// The rp is left out, yet registeredKey() demands the hash of the service's domain, so the domain
// has to come from the ceremony's relyingPartyDomain. The same goes for the rpId of a sign-in.
PasskeyCreationOptions fido2HidDeviceCreationOptions()
{
    return {.challenge = u"Zr8fK1nQ6wYtA3uLm0cE5g"_s,
            .rp = std::nullopt,
            .user = {.id = base64URLEncoded(userHandle),
                     .name = u"maya.lindqvist@example.com"_s,
                     .displayName = u"Maya Lindqvist"_s},
            .excludeCredentials = std::nullopt};
}

PasskeyRequestOptions requestOptions()
{
    return {.challenge = u"q0v2Xw7cTj8bLr4nHs1uPA"_s, .rpId = std::nullopt};
}

// Only strings of definite length are read, because one of indefinite length is kept as a list of
// chunks and not as a single buffer. Anything else gives empty bytes, which match none of the
// names they are compared with.
QByteArray cborContent(const cbor_item_t *item)
{
    if (cbor_isa_string(item) && cbor_string_is_definite(item))
        return QByteArray(reinterpret_cast<const char *>(cbor_string_handle(item)),
                          qsizetype(cbor_string_length(item)));
    if (cbor_isa_bytestring(item) && cbor_bytestring_is_definite(item))
        return QByteArray(reinterpret_cast<const char *>(cbor_bytestring_handle(item)),
                          qsizetype(cbor_bytestring_length(item)));
    return {};
}

// The authenticator data of an attestation object in the form the service is sent: {"fmt":
// "none", "attStmt": {}, "authData": <bytes>}; none for any other.
std::optional<QByteArray> noneAttestedAuthenticatorData(const QByteArray &attestationObject)
{
    cbor_load_result loaded {};
    const std::unique_ptr<cbor_item_t, void (*)(cbor_item_t *)> object(
            cbor_load(fido2HidDeviceBytesOf(attestationObject), size_t(attestationObject.size()),
                      &loaded),
            [](cbor_item_t *item) { cbor_decref(&item); });
    // The count is checked before the pairs are indexed, since a smaller map would be read past
    // its end.
    if (!object || !cbor_isa_map(object.get()) || cbor_map_size(object.get()) != 3)
        return std::nullopt;
    const cbor_pair *pairs = cbor_map_handle(object.get());
    const cbor_item_t *format = pairs[0].value;
    const cbor_item_t *statement = pairs[1].value;
    const cbor_item_t *authenticatorData = pairs[2].value;
    // Keys are matched by position, so a map with the right entries in another order is refused
    // too.
    if (cborContent(pairs[0].key) != "fmt" || cborContent(format) != "none"
        || cborContent(pairs[1].key) != "attStmt" || !cbor_isa_map(statement)
        || cbor_map_size(statement) != 0 || cborContent(pairs[2].key) != "authData"
        || !cbor_isa_bytestring(authenticatorData))
        return std::nullopt;
    return cborContent(authenticatorData);
}

// es256_pk_free() takes the address of a pointer, which the parameter provides.
struct PublicKeyRelease
{
    void operator()(es256_pk_t *key) const { es256_pk_free(&key); }
};
using PublicKey = std::unique_ptr<es256_pk_t, PublicKeyRelease>;

// What the service keeps of a new passkey: its ES256 public key, read from the authenticator data
// of the registration, which must name the service's domain, the user verified and this
// credential. None otherwise.
PublicKey registeredKey(const PasskeyRegistration &registration)
{
    const auto authenticatorData = noneAttestedAuthenticatorData(registration.attestationObject);
    if (!authenticatorData)
        return nullptr;
    const std::unique_ptr<fido_cred_t, void (*)(fido_cred_t *)> credential(
            fido_cred_new(), [](fido_cred_t *made) { fido_cred_free(&made); });
    // The type goes first, because libfido2 checks the key inside the authenticator data against
    // it. The raw setter takes the bytes as they are, where the plain one expects them wrapped in
    // a CBOR byte string.
    if (fido_cred_set_type(credential.get(), COSE_ES256) != FIDO_OK
        || fido_cred_set_authdata_raw(credential.get(), fido2HidDeviceBytesOf(*authenticatorData),
                                      size_t(authenticatorData->size()))
                != FIDO_OK)
        return nullptr;
    // A copy, as the pointer from libfido2 belongs to the credential.
    const QByteArray id(reinterpret_cast<const char *>(fido_cred_id_ptr(credential.get())),
                        qsizetype(fido_cred_id_len(credential.get())));
    // Bit 0x01 says that the user was present and bit 0x04 that the user was verified.
    constexpr std::uint8_t userPresentAndVerified = 0x05;
    // Authenticator data begins with the SHA-256 of the relying party's domain. The flags must
    // hold both bits: 0x45 masked with 0x05 gives 0x05 and passes, while 0x41 gives 0x01 and is
    // refused.
    if (!authenticatorData->startsWith(sha256(serviceDomain.toUtf8()))
        || id != registration.credentialID
        || (fido_cred_flags(credential.get()) & userPresentAndVerified) != userPresentAndVerified)
        return nullptr;
    // The key is copied out of the credential, so it outlives the credential, which is freed on
    // return.
    PublicKey key(es256_pk_new());
    if (es256_pk_from_ptr(key.get(), fido_cred_pubkey_ptr(credential.get()),
                          fido_cred_pubkey_len(credential.get()))
        != FIDO_OK)
        return nullptr;
    return key;
}

// The service's check of a sign-in: the signature, by the registered key, over the authenticator
// data and the SHA-256 of the client data it is sent, for its domain, the user verified.
int verification(const PasskeyAssertion &assertion, const es256_pk_t *key)
{
    const std::unique_ptr<fido_assert_t, void (*)(fido_assert_t *)> checked(
            fido_assert_new(), [](fido_assert_t *made) { fido_assert_free(&made); });
    const QByteArray domain = serviceDomain.toUtf8();
    // The count has to be set before the setters below can address assertion 0.
    if (const int status = fido_assert_set_count(checked.get(), 1); status != FIDO_OK)
        return status;
    // The list is built in full before the loop begins, so all the setters run in order and the
    // loop then returns the first status that is not FIDO_OK.
    for (const int status : {
                 // The client data goes in whole, and libfido2 hashes it by itself. With user
                 // verification set to true, data without the verified bit does not pass.
                 fido_assert_set_rp(checked.get(), domain.constData()),
                 fido_assert_set_clientdata(checked.get(),
                                            fido2HidDeviceBytesOf(assertion.clientDataJSON),
                                            size_t(assertion.clientDataJSON.size())),
                 fido_assert_set_uv(checked.get(), FIDO_OPT_TRUE),
                 fido_assert_set_authdata_raw(checked.get(), 0,
                                              fido2HidDeviceBytesOf(assertion.authenticatorData),
                                              size_t(assertion.authenticatorData.size())),
                 fido_assert_set_sig(checked.get(), 0, fido2HidDeviceBytesOf(assertion.signature),
                                     size_t(assertion.signature.size())),
         }) {
        if (status != FIDO_OK)
            return status;
    }
    // FIDO_OK for a good signature, otherwise libfido2's error code, which the tests compare with
    // the verdict of their row.
    return fido_assert_verify(checked.get(), 0, COSE_ES256, key);
}

class Fido2HidDeviceTest : public ::testing::Test
{
protected:
    // A ceremony whose every connection reaches the key through libfido2.
    std::unique_ptr<PlatformPasskeyCeremony> ceremonyOn(const FakeSecurityKey &key)
    {
        // connect makes a new device on each call, over the same opener, so the operations of one
        // ceremony share the key and not a device.
        return std::make_unique<PlatformPasskeyCeremony>(PlatformPasskeyCeremony::Dependencies {
                .prompt = m_prompt,
                .connect
                = [opener = key.opener()] { return std::make_shared<Fido2HidDevice>(opener); },
                .relyingPartyDomain = serviceDomain,
        });
    }

    // libfido2 closes the key once the device of the last operation goes with its worker.
    static void expectReleased(const FakeSecurityKey &key)
    {
        // Waits for the condition instead of checking it once, because the release can lag behind
        // the ceremony's result.
        EXPECT_TRUE(runUntil([&] { return !key.isOpen(); }));
    }

    // Being a member, it is in place before the body of a test runs and is removed with the
    // fixture.
    const RecordingErrorReporter::Installation m_reporting;
    // Shared with the ceremony, so a test can set the PIN to be typed beforehand and read
    // afterwards what was asked. The pointer is const, the prompt behind it is not.
    const std::shared_ptr<FakeSecurityKeyPrompt> m_prompt
            = std::make_shared<FakeSecurityKeyPrompt>();
};

TEST_F(Fido2HidDeviceTest, APasskeyMadeOnTheKeySignsInWithASignatureTheServiceAccepts)
{
    using Signing = FakeSecurityKey::Signing;
    // The verdict is what verification() must return. The last two rows must fail there, which
    // shows that the check can tell a bad signature from a good one.
    const struct
    {
        const char *name;
        FakeSecurityKey::Settings key;
        std::optional<QByteArray> typedPin;
        int verdict;
    } cases[] = {
            {"a key that verifies its user by itself", {}, std::nullopt, FIDO_OK},
            {"a key whose PIN the user types", {.pin = "4821"}, "4821", FIDO_OK},
            // The service's check would catch a key, or a ceremony, that got either wrong.
            {"a key that signs another client-data hash",
             {.signing = Signing::overAnotherHash},
             std::nullopt,
             FIDO_ERR_INVALID_SIG},
            {"a key that signs with another key",
             {.signing = Signing::withAnotherKey},
             std::nullopt,
             FIDO_ERR_INVALID_SIG},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        // A new key for each row, so that no passkey of an earlier row is left on it.
        const FakeSecurityKey key(test.key);
        m_prompt->pin = test.typedPin;
        const auto ceremony = ceremonyOn(key);

        const PasskeyRegistration registration
                = runTask(ceremony->createPasskey(fido2HidDeviceCreationOptions()));
        const PublicKey registered = registeredKey(registration);
        // Stops here without a key, since the verification below depends on it.
        ASSERT_TRUE(registered) << "an ES256 credential of the service, attested with \"none\"";
        const PasskeyAssertion assertion = runTask(ceremony->assertPasskey(requestOptions()));

        EXPECT_EQ(assertion.credentialID, registration.credentialID);
        EXPECT_EQ(assertion.userHandle, userHandle);
        // The key must have been handed exactly two hashes, the registration's first and the
        // sign-in's second, each of the very client data that goes to the service. A signature
        // over anything else could not be checked there.
        EXPECT_EQ(hex(key.clientDataHashes()),
                  hex({sha256(registration.clientDataJSON), sha256(assertion.clientDataJSON)}));
        EXPECT_EQ(verification(assertion, registered.get()), test.verdict);
        expectReleased(key);
    }
}

TEST_F(Fido2HidDeviceTest, WhatTheKeyRefusesReachesTheUserAsWhatItMeans)
{
    // The status is the libfido2 code that the error must be built from, and the kind is what
    // fido2Failure() must make of that code.
    const struct
    {
        const char *name;
        FakeSecurityKey::Settings key;
        std::optional<QByteArray> typedPin;
        // Else a sign-in.
        bool registersTwice;
        int status;
        PasskeyFailureKind kind;
    } cases[] = {
            {"no passkey of the service on the key",
             {},
             std::nullopt,
             false,
             FIDO_ERR_NO_CREDENTIALS,
             FailureKind::noPasskey},
            {"the account's passkey already on the key",
             {},
             std::nullopt,
             true,
             FIDO_ERR_CREDENTIAL_EXCLUDED,
             FailureKind::alreadyHasPasskey},
            {"a wrong PIN",
             {.pin = "4821"},
             "0000",
             false,
             FIDO_ERR_PIN_INVALID,
             FailureKind::pinInvalid},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        const FakeSecurityKey key(test.key);
        m_prompt->pin = test.typedPin;
        const auto ceremony = ceremonyOn(key);

        std::optional<PasskeyCeremonyError> error;
        // The refusal of a second passkey needs a first one on the same key, so this case
        // registers once successfully before the attempt that counts.
        if (test.registersTwice) {
            const PasskeyRegistration held
                    = runTask(ceremony->createPasskey(fido2HidDeviceCreationOptions()));
            auto again = fido2HidDeviceCreationOptions();
            // An unknown credential comes first and the one on the key second, so a ceremony that
            // passed on only the first entry would not be refused.
            again.excludeCredentials = QList<PasskeyCreationOptions::Descriptor> {
                    {base64URLEncoded(QByteArray(16, '\x5a'))},
                    {base64URLEncoded(held.credentialID)}};
            error = ceremonyError(ceremony->createPasskey(again));
        } else {
            error = ceremonyError(ceremony->assertPasskey(requestOptions()));
        }

        // An empty optional, meaning that the ceremony succeeded, also fails this comparison.
        EXPECT_EQ(error, PasskeyCeremonyError::from(fido2Failure(test.status)));
        // The line above uses fido2Failure() on its expected side, so a wrong kind could go
        // unnoticed there. This one checks it against the table.
        EXPECT_EQ(fido2Failure(test.status).kind, test.kind);
        expectReleased(key);
    }
}

// A computer without libfido2: the program starts without it, and a key is refused only when it
// is used.
const Fido2Library &absentLibrary()
{
    // Built at the first call and kept until the program ends, so the reference stays good for any
    // device that uses it.
    static const Fido2Library absent(u"pelfin-absent-fido2"_s, 1);
    return absent;
}

TEST_F(Fido2HidDeviceTest, WithoutLibfido2TheUserIsToldToInstallItAndNoKeyIsAskedFor)
{
    // The key is there and could be opened, which gives meaning to the checks at the end that it
    // was left alone.
    const FakeSecurityKey key({});
    const auto ceremony
            = std::make_unique<PlatformPasskeyCeremony>(PlatformPasskeyCeremony::Dependencies {
                    .prompt = m_prompt,
                    .connect =
                            [opener = key.opener()] {
                                // The device is given the function and not the library, so the
                                // library is looked up only when that function is called.
                                return std::make_shared<Fido2HidDevice>(opener, &absentLibrary);
                            },
                    .relyingPartyDomain = serviceDomain,
            });
    // Makes sure of the premise: had a library been loaded under this name, the rest would prove
    // nothing.
    ASSERT_FALSE(absentLibrary().loaded());
    EXPECT_FALSE(absentLibrary().errorString().isEmpty());

    const auto creating = ceremonyError(ceremony->createPasskey(fido2HidDeviceCreationOptions()));
    const auto signingIn = ceremonyError(ceremony->assertPasskey(requestOptions()));

    // Written out in full, so that the mapping and both ceremonies are compared with fixed values
    // and not merely with each other.
    const PasskeyFailure missing {.domain = u"libfido2"_s,
                                  .code = fido2LibraryMissing,
                                  .reason = u"libfido2 could not be loaded"_s,
                                  .kind = FailureKind::libraryMissing};
    EXPECT_EQ(fido2Failure(fido2LibraryMissing), missing);
    for (const auto &error : {creating, signingIn}) {
        EXPECT_EQ(error, PasskeyCeremonyError::from(missing));
        // Guards the dereference in the message check.
        ASSERT_TRUE(error);
        EXPECT_EQ(error->message(),
                  u"Security keys cannot be used on this computer because libfido2 is not "
                  "installed. Install the libfido2-1 package, then try again."_s);
    }
    // Two ceremonies ran, and each told the prompt only that it had finished.
    EXPECT_EQ(m_prompt->asks, (QStringList {u"finished"_s, u"finished"_s}))
            << "no plea to plug in or touch a key that cannot be reached";
    // One report for each of the two failed ceremonies.
    EXPECT_EQ(m_reporting.reporter().captures.size(), 2);
    EXPECT_FALSE(key.isOpen());
    EXPECT_TRUE(key.clientDataHashes().isEmpty());
}

TEST_F(Fido2HidDeviceTest, TheDialogsCancelStopsAKeyThatWaitsForItsTouch)
{
    const FakeSecurityKey key({.waitsForTouch = true});
    const auto ceremony = ceremonyOn(key);
    // Both are written through pointers when the ceremony ends, so they are declared before it
    // starts and live to the end of the test.
    std::optional<PasskeyCeremonyError> error;
    bool finished = false;
    keepOutcome(ceremony->createPasskey(fido2HidDeviceCreationOptions()), &error, &finished);
    // The cancel must meet a key that already has the request. Sent earlier, it might end the
    // ceremony before the key was involved, and no cancel would be counted.
    ASSERT_TRUE(runUntil([&] { return key.isWaitingForTouch(); }));

    ceremony->cancel();

    // Checked straight after cancel() without waiting, so the outcome has to be delivered by the
    // time that call returns; the key itself may take longer.
    EXPECT_TRUE(finished);
    EXPECT_EQ(error, PasskeyCeremonyError::cancelled());
    // Comes before the checks on the key, since the cancel has to reach it and be answered before
    // it is closed.
    expectReleased(key);
    EXPECT_EQ(key.cancels(), 1);
    EXPECT_FALSE(key.isWaitingForTouch()) << "the key answered the cancel";
    // The abandoned registration leaves no client-data hash on the key's record.
    EXPECT_TRUE(key.clientDataHashes().isEmpty());
}

} // namespace

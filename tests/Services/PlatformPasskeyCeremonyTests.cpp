/*
 * Runs the passkey ceremony against scripted keys and a fake prompt, and checks what the key was
 * sent, what the user was asked and what the caller got back. A test queues keys with plugIn()
 * before it starts an operation; the connect callback hands them out in that order. Where a test
 * needs a call that is still blocked, it waits with runUntil() until the key has recorded it, and
 * only then cancels, replaces or times out the operation. The timeout tests swap the sleep behind
 * the limit for a virtual clock, and one table checks fido2Failure() without a ceremony.
 */
#include "Services/PlatformPasskeyCeremony.h"

#include "Models/PasskeyCeremonyError.h"
#include "Platform/Fido2Encoding.h"
#include "Services/Fido2Failure.h"
#include "TestSupport/CeremonyOutcome.h"
#include "TestSupport/FakeSecurityKeyPrompt.h"
#include "TestSupport/Gate.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RecordingErrorReporter.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/VirtualClock.h"

#include <QCryptographicHash>
#include <QStringList>

#include <fido.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using TestSupport::ceremonyError;
using TestSupport::FakeSecurityKeyPrompt;
using TestSupport::keepOutcome;
using TestSupport::RecordingErrorReporter;
using TestSupport::runTask;
using TestSupport::runUntil;
using FailureKind = PasskeyFailureKind;

namespace {

const auto platformPasskeyCeremonyServiceDomain = u"pelfin.example"_s;

// A security key scripted by the test. The ceremony calls it on worker threads; what it records
// is read by the test once the call is known to have happened.
class FakeKey final : public Fido2Device
{
public:
    // The defaults describe a key that opens at once, verifies the user by itself and succeeds, so
    // a test names just the fields in which its key differs.
    struct Script
    {
        // What each open() gives, in order; the last one repeats.
        std::vector<int> opens {FIDO_OK};
        // With built-in verification the ceremony sends an empty PIN and does not open the PIN
        // dialog, which keeps "pin" out of the asks of tests that are about something else.
        Fido2KeyInfo info {.hasPin = false, .hasBuiltInVerification = true};
        // What each credential or assertion call gives, in order; the last one repeats.
        std::vector<int> calls {FIDO_OK};
        // The call blocks until cancel(), like a key nobody touches.
        bool waitsForTouch = false;
        // The credential id matches the one in the signature below, as if the same passkey were
        // first made and then used.
        Fido2MadeCredential made {QByteArray::fromHex("c0ffee01"), QByteArray(37, '\x49')};
        Fido2Assertion signature {QByteArray::fromHex("c0ffee01"), QByteArray(37, '\x49'),
                                  QByteArray::fromHex("3045022100f7"), "usr_8f2c41d7"};
    };

    explicit FakeKey(Script script)
        : m_script(std::move(script))
    { }

    // The counter is raised after it is used as the index, so the first open() reads entry 0. With
    // opens {FIDO_ERR_NOTFOUND, FIDO_ERR_NOTFOUND, FIDO_OK} the third and every later open()
    // succeed.
    Fido2Result<Fido2KeyInfo> open() override
    {
        const std::lock_guard lock(m_mutex);
        const int status = next(m_script.opens, m_opens++);
        if (status != FIDO_OK)
            return {status, std::nullopt};
        return {FIDO_OK, m_script.info};
    }

    // The request is recorded before the scripted status is chosen, so a test can inspect it even
    // when the key answers with an error. The lambda runs inside call(), under its lock.
    Fido2Result<Fido2MadeCredential> makeCredential(const Fido2CredentialRequest &request,
                                                    const QByteArray &pin) override
    {
        const int status = call(pin, [&] { m_credentialRequests.push_back(request); });
        if (status != FIDO_OK)
            return {status, std::nullopt};
        return {FIDO_OK, m_script.made};
    }

    // Shares call() with makeCredential(), so both kinds of call advance through the same list of
    // statuses and add to the same list of PINs.
    Fido2Result<Fido2Assertion> getAssertion(const Fido2AssertionRequest &request,
                                             const QByteArray &pin) override
    {
        const int status = call(pin, [&] { m_assertionRequests.push_back(request); });
        if (status != FIDO_OK)
            return {status, std::nullopt};
        return {FIDO_OK, m_script.signature};
    }

    void cancel() override
    {
        // The count must change under the mutex that the waiting call holds while it checks its
        // condition; otherwise the wake-up could fall between the check and the wait and be lost.
        const std::lock_guard lock(m_mutex);
        ++m_cancels;
        m_woken.notify_all();
    }

    int opens() const { return locked(m_opens); }
    int calls() const { return locked(int(m_pins.size())); }
    int cancels() const { return locked(m_cancels); }
    std::vector<QByteArray> pins() const { return locked(m_pins); }
    std::vector<Fido2CredentialRequest> credentialRequests() const
    {
        return locked(m_credentialRequests);
    }
    std::vector<Fido2AssertionRequest> assertionRequests() const
    {
        return locked(m_assertionRequests);
    }

private:
    // Clamps the index to the last entry: for three statuses, index 5 becomes min(5, 2) = 2. The
    // list must hold at least one status, because size() - 1 wraps around for an empty one.
    static int next(const std::vector<int> &statuses, int index)
    {
        return statuses[std::min(size_t(index), statuses.size() - 1)];
    }

    // Records the request and the PIN under one lock before it blocks or answers. The wait
    // releases that lock, so the test can read the records while the call is still pending.
    template<typename Record> int call(const QByteArray &pin, Record record)
    {
        std::unique_lock lock(m_mutex);
        record();
        // Makes a deep copy. A plain QByteArray copy would share the caller's buffer, tying this
        // record to the memory in which the ceremony keeps the PIN.
        m_pins.push_back(QByteArray(pin.constData(), pin.size()));
        if (m_script.waitsForTouch) {
            // The condition looks at the count and not just at the notification, so a cancel()
            // that came before the call ends it at once. The count is not reset, so a cancelled
            // key stays cancelled for later waits.
            m_woken.wait(lock, [this] { return m_cancels > 0; });
            return FIDO_ERR_KEEPALIVE_CANCEL;
        }
        // The PIN was appended above, so size() - 1 is the index of this call: 0 for the first, 1
        // for the second.
        return next(m_script.calls, int(m_pins.size()) - 1);
    }

    // Takes a reference so that a member passed in is copied while the lock is held, and returns a
    // copy so that the test can go on reading it after the lock is gone.
    template<typename T> T locked(const T &value) const
    {
        const std::lock_guard lock(m_mutex);
        return value;
    }

    // Being const, it can be read without the lock, as makeCredential() and getAssertion() do when
    // they return the scripted answer.
    const Script m_script;
    // Mutable because the const getters lock it too.
    mutable std::mutex m_mutex;
    std::condition_variable m_woken;
    int m_opens = 0;
    int m_cancels = 0;
    // One entry for each credential or assertion call, empty where no PIN was sent, so its size
    // also serves as the number of calls.
    std::vector<QByteArray> m_pins;
    std::vector<Fido2CredentialRequest> m_credentialRequests;
    std::vector<Fido2AssertionRequest> m_assertionRequests;
};

// Every message logged while it exists, from any thread, by category.
class LogCapture
{
public:
    LogCapture()
        : m_previous(qInstallMessageHandler(&LogCapture::handle))
    {
        const std::lock_guard lock(s_mutex);
        s_lines = &m_lines;
    }
    ~LogCapture()
    {
        // The old handler comes back first, then the pointer is cleared under the mutex. A
        // handle() still running on another thread either finishes its append before that or finds
        // null, so it cannot write to m_lines after the destructor.
        qInstallMessageHandler(m_previous);
        const std::lock_guard lock(s_mutex);
        s_lines = nullptr;
    }
    LogCapture(const LogCapture &) = delete;
    LogCapture &operator=(const LogCapture &) = delete;

    QStringList lines() const
    {
        const std::lock_guard lock(s_mutex);
        return m_lines;
    }

private:
    static void handle(QtMsgType, const QMessageLogContext &context, const QString &message)
    {
        const std::lock_guard lock(s_mutex);
        // Null between installing the handler and setting the pointer, and again after the
        // destructor has cleared it; a message arriving then is dropped.
        if (s_lines)
            s_lines->append(QString::fromLatin1(context.category) + u": "_s + message);
    }

    // Static because a Qt message handler is a plain function without a context argument, so
    // handle() can find the current capture only through shared state.
    static inline std::mutex s_mutex;
    static inline QStringList *s_lines = nullptr;
    QStringList m_lines;
    QtMessageHandler m_previous;
};

// Leaves out the relying party, the display name and the exclusions, so tests add only what they
// examine. The user id is base64url for "usr_8f2c41d7", the text expected in the request to the
// key.
PasskeyCreationOptions platformPasskeyCeremonyCreationOptions()
{
    return {.challenge = u"Zr8fK1nQ6wYtA3uLm0cE5g"_s,
            .rp = std::nullopt,
            .user = {.id = u"dXNyXzhmMmM0MWQ3"_s,
                     .name = u"maya.lindqvist@example.com"_s,
                     .displayName = std::nullopt},
            .excludeCredentials = std::nullopt};
}

PasskeyRequestOptions platformPasskeyCeremonyRequestOptions()
{
    return {.challenge = u"Zr8fK1nQ6wYtA3uLm0cE5g"_s, .rpId = platformPasskeyCeremonyServiceDomain};
}

class PlatformPasskeyCeremonyTest : public ::testing::Test
{
protected:
    // The next connection of the ceremony reaches this key; later ones a fresh one that works.
    std::shared_ptr<FakeKey> plugIn(FakeKey::Script script = {})
    {
        // The test keeps a pointer of its own, so the records stay readable after the connection
        // has taken the key off the queue.
        auto key = std::make_shared<FakeKey>(std::move(script));
        m_keys.push_back(key);
        return key;
    }

    // Tests that use the real sleep finish long before this; the timeout tests pass it on the
    // virtual clock, so its length costs them no real time.
    static constexpr std::chrono::milliseconds deviceWaitLimit = 60s;

    // A ceremony whose waits for the key run out their limit on `waitOutLimit`'s clock.
    std::unique_ptr<PlatformPasskeyCeremony> makeCeremony(Async::Sleep waitOutLimit = Async::sleep)
    {
        // Each ceremony made here shares the fixture's prompt, key queue and connection counter,
        // so a test with a second ceremony sees the asks of both in one list. The callback
        // captures this, so a ceremony must not outlive the fixture.
        return std::make_unique<PlatformPasskeyCeremony>(PlatformPasskeyCeremony::Dependencies {
                .prompt = m_prompt,
                .connect =
                        [this] {
                            ++m_connections;
                            // With nothing queued the callback still gives a working key, so a
                            // test that expects no connection has to check m_connections.
                            if (m_keys.empty())
                                return std::make_shared<FakeKey>(FakeKey::Script {});
                            auto key = m_keys.front();
                            m_keys.pop_front();
                            return key;
                        },
                .relyingPartyDomain = platformPasskeyCeremonyServiceDomain,
                .deviceWaitLimit = deviceWaitLimit,
                .waitOutLimit = std::move(waitOutLimit),
                .keyPollInterval = 1ms,
        });
    }

    const RecordingErrorReporter::Installation m_reporting;
    const std::shared_ptr<FakeSecurityKeyPrompt> m_prompt
            = std::make_shared<FakeSecurityKeyPrompt>();
    std::deque<std::shared_ptr<FakeKey>> m_keys;
    int m_connections = 0;
    // Declared last because makeCeremony() reads m_prompt, which must already be built. Members
    // are destroyed in reverse order, so the ceremony also goes before the queue and the counter
    // that its callback uses.
    std::unique_ptr<PlatformPasskeyCeremony> m_ceremony = makeCeremony();
};

TEST_F(PlatformPasskeyCeremonyTest, RegistrationMakesAVerifiedDiscoverableCredentialForTheService)
{
    const auto key = plugIn();
    auto options = platformPasskeyCeremonyCreationOptions();
    // The first id is base64url and the third is the standard alphabet with padding; they decode
    // to c0ffee01 and c0ffee02. The middle one has a blank and an exclamation mark, and is dropped
    // without failing the registration.
    options.excludeCredentials = QList<PasskeyCreationOptions::Descriptor> {
            {u"wP_uAQ"_s}, {u"not base64!"_s}, {u"wP/uAg=="_s}};

    const PasskeyRegistration registration = runTask(m_ceremony->createPasskey(options));

    // Compared as exact text because the key signs over a hash of these bytes: another field order
    // or an added space would give a different hash.
    EXPECT_EQ(
            registration.clientDataJSON,
            R"({"type":"webauthn.create","challenge":"Zr8fK1nQ6wYtA3uLm0cE5g","origin":"https://pelfin.example","crossOrigin":false})");
    EXPECT_EQ(registration.credentialID, QByteArray::fromHex("c0ffee01"));
    EXPECT_EQ(registration.attestationObject, fido2NoneAttestationObject(QByteArray(37, '\x49')));
    EXPECT_EQ(registration.attachment, u"cross-platform"_s);

    // Stops the test here if the count is wrong, since front() on an empty vector is undefined.
    ASSERT_EQ(key->credentialRequests().size(), 1u);
    const Fido2CredentialRequest sent = key->credentialRequests().front();
    EXPECT_EQ(sent.clientDataHash,
              QCryptographicHash::hash(registration.clientDataJSON, QCryptographicHash::Sha256));
    EXPECT_EQ(sent.relyingPartyId, platformPasskeyCeremonyServiceDomain);
    EXPECT_EQ(sent.userId, "usr_8f2c41d7");
    EXPECT_EQ(sent.userName, u"maya.lindqvist@example.com"_s);
    EXPECT_EQ(sent.userDisplayName, u"maya.lindqvist@example.com"_s) << "the name stands in";
    EXPECT_EQ(
            sent.excludedCredentialIds,
            (QList<QByteArray> {QByteArray::fromHex("c0ffee01"), QByteArray::fromHex("c0ffee02")}))
            << "both alphabets read, the id that is not base64url skipped";
    EXPECT_EQ(key->pins(), std::vector<QByteArray> {QByteArray()})
            << "a key that verifies by itself gets no PIN";
    // No "insert", because the first open() succeeded, and no "pin", because the key verifies the
    // user itself.
    EXPECT_EQ(m_prompt->asks, (QStringList {u"touch"_s, u"finished"_s}));
    EXPECT_TRUE(m_ceremony->isIdle());
}

TEST_F(PlatformPasskeyCeremonyTest, TheServicesDomainIsTheRelyingPartyWhereverTheOptionsNameNone)
{
    auto withDisplayName = platformPasskeyCeremonyCreationOptions();
    withDisplayName.rp
            = PasskeyCreationOptions::RelyingParty {platformPasskeyCeremonyServiceDomain};
    withDisplayName.user.displayName = u"Maya Lindqvist"_s;
    auto withoutId = platformPasskeyCeremonyCreationOptions();
    // A relying party that is present but has no id must count the same as none at all.
    withoutId.rp = PasskeyCreationOptions::RelyingParty {};
    for (const auto &options :
         {platformPasskeyCeremonyCreationOptions(), withoutId, withDisplayName}) {
        // Each round gets a key of its own, so a count of one request belongs to this round and
        // not to an earlier one.
        const auto key = plugIn();
        runTask(m_ceremony->createPasskey(options));
        ASSERT_EQ(key->credentialRequests().size(), 1u);
        EXPECT_EQ(key->credentialRequests().front().relyingPartyId,
                  platformPasskeyCeremonyServiceDomain);
    }
    const auto named = plugIn();
    runTask(m_ceremony->createPasskey(withDisplayName));
    EXPECT_EQ(named->credentialRequests().front().userDisplayName, u"Maya Lindqvist"_s);

    // Sign-in has the same two cases: no id given, and the service's own domain spelled out.
    for (const auto &rpId :
         {std::optional<QString>(), std::optional(platformPasskeyCeremonyServiceDomain)}) {
        const auto key = plugIn();
        const PasskeyAssertion assertion = runTask(m_ceremony->assertPasskey(
                {.challenge = u"Zr8fK1nQ6wYtA3uLm0cE5g"_s, .rpId = rpId}));
        ASSERT_EQ(key->assertionRequests().size(), 1u);
        EXPECT_EQ(key->assertionRequests().front().relyingPartyId,
                  platformPasskeyCeremonyServiceDomain);
        // Hashes the bytes that the caller receives, which proves that the key was given the hash
        // of the same client data and not of a second rendering.
        EXPECT_EQ(key->assertionRequests().front().clientDataHash,
                  QCryptographicHash::hash(assertion.clientDataJSON, QCryptographicHash::Sha256));
        EXPECT_EQ(
                assertion.clientDataJSON,
                R"({"type":"webauthn.get","challenge":"Zr8fK1nQ6wYtA3uLm0cE5g","origin":"https://pelfin.example","crossOrigin":false})");
        EXPECT_EQ(assertion.userHandle, "usr_8f2c41d7");
        EXPECT_EQ(assertion.signature, QByteArray::fromHex("3045022100f7"));
        EXPECT_EQ(assertion.attachment, u"cross-platform"_s);
    }
}

TEST_F(PlatformPasskeyCeremonyTest, OptionsThatAreNotBase64UrlFailBeforeAnythingIsShownOrLogged)
{
    // Installed before the first operation, so the check for an empty log covers all three
    // failures.
    const LogCapture log;
    auto blankInChallenge = platformPasskeyCeremonyCreationOptions();
    blankInChallenge.challenge = u"Zr8fK1nQ 6wYtA3uLm0cE5g"_s;
    auto badUserId = platformPasskeyCeremonyCreationOptions();
    badUserId.user.id = u"dXNy*zhm"_s;
    // Even for a relying party that would be refused: the options are read first.
    badUserId.rp = PasskeyCreationOptions::RelyingParty {u"elsewhere.example"_s};

    EXPECT_EQ(ceremonyError(m_ceremony->createPasskey(blankInChallenge)),
              PasskeyCeremonyError::malformedOptions());
    EXPECT_EQ(ceremonyError(m_ceremony->createPasskey(badUserId)),
              PasskeyCeremonyError::malformedOptions());
    // A line break inside the challenge has to fail just like the blank above, so white space is
    // not skipped while decoding.
    EXPECT_EQ(ceremonyError(m_ceremony->assertPasskey(
                      {.challenge = u"Zr8fK1nQ\n6wYtA3uLm0cE5g"_s, .rpId = std::nullopt})),
              PasskeyCeremonyError::malformedOptions());

    // The connect callback never ran, so the options were rejected before the ceremony looked for
    // a key.
    EXPECT_EQ(m_connections, 0);
    EXPECT_TRUE(m_prompt->asks.isEmpty());
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(u'\n').toStdString();
    EXPECT_TRUE(m_reporting.reporter().captures.isEmpty());
}

TEST_F(PlatformPasskeyCeremonyTest, AnotherRelyingPartyIsRefusedBeforeAnyKeyIsTouched)
{
    const LogCapture log;
    auto elsewhere = platformPasskeyCeremonyCreationOptions();
    elsewhere.rp = PasskeyCreationOptions::RelyingParty {u"elsewhere.example"_s};

    const auto refusal = ceremonyError(m_ceremony->createPasskey(elsewhere));
    // The failure is dereferenced below, so the test must stop if the error is missing or carries
    // none.
    ASSERT_TRUE(refusal && refusal->failure());
    EXPECT_EQ(refusal->failure()->kind, FailureKind::notLinked);
    EXPECT_EQ(refusal->message(), FailureKind(FailureKind::notLinked).message());
    // The challenge is short but decodes, so the refusal comes from the relying party. Domains are
    // compared with case: PELFIN.example is not pelfin.example.
    const auto differentCase = ceremonyError(
            m_ceremony->assertPasskey({.challenge = u"Zr8f"_s, .rpId = u"PELFIN.example"_s}));
    ASSERT_TRUE(differentCase && differentCase->failure());
    EXPECT_EQ(differentCase->failure()->kind, FailureKind::notLinked);

    EXPECT_EQ(m_connections, 0);
    EXPECT_TRUE(m_prompt->asks.isEmpty());
    // One line for each of the two refusals. Together with the two captures below, this shows that
    // a refusal is logged and reported, unlike malformed options.
    EXPECT_EQ(log.lines().filter(u"pelfin.passkey: Passkey failed: domain=pelfin.passkey"_s).size(),
              2);
    EXPECT_EQ(m_reporting.reporter().captures.size(), 2);
}

TEST(Fido2Failure, EachStatusOfTheKeyHasTheClassThatDecidesWhatTheUserIsTold)
{
    // Several statuses share a kind, so the loop also checks that the exact status survives as the
    // code. The last three rows have no class of their own and end as other.
    const struct
    {
        int status;
        PasskeyFailureKind kind;
    } cases[] = {
            {FIDO_ERR_KEEPALIVE_CANCEL, FailureKind::cancelled},
            {FIDO_ERR_ACTION_TIMEOUT, FailureKind::cancelled},
            {FIDO_ERR_USER_ACTION_TIMEOUT, FailureKind::cancelled},
            {FIDO_ERR_OPERATION_DENIED, FailureKind::cancelled},
            {FIDO_ERR_NO_CREDENTIALS, FailureKind::noPasskey},
            {FIDO_ERR_CREDENTIAL_EXCLUDED, FailureKind::alreadyHasPasskey},
            {FIDO_ERR_UNSUPPORTED_OPTION, FailureKind::notHandled},
            {FIDO_ERR_UNSUPPORTED_ALGORITHM, FailureKind::notHandled},
            {FIDO_ERR_RX_INVALID_CBOR, FailureKind::invalidResponse},
            {FIDO_ERR_RX_NOT_CBOR, FailureKind::invalidResponse},
            {FIDO_ERR_INVALID_CBOR, FailureKind::invalidResponse},
            {FIDO_ERR_CBOR_UNEXPECTED_TYPE, FailureKind::invalidResponse},
            {FIDO_ERR_PIN_REQUIRED, FailureKind::pinRequired},
            {FIDO_ERR_PIN_NOT_SET, FailureKind::pinRequired},
            {FIDO_ERR_UV_BLOCKED, FailureKind::pinRequired},
            {FIDO_ERR_PIN_INVALID, FailureKind::pinInvalid},
            {FIDO_ERR_PIN_BLOCKED, FailureKind::pinBlocked},
            {FIDO_ERR_PIN_AUTH_BLOCKED, FailureKind::pinBlocked},
            {FIDO_ERR_TX, FailureKind::other},
            {FIDO_ERR_INTERNAL, FailureKind::other},
            {FIDO_ERR_KEY_STORE_FULL, FailureKind::other},
    };
    for (const auto &[status, kind] : cases) {
        SCOPED_TRACE(fido_strerr(status));
        const PasskeyFailure failure = fido2Failure(status);
        EXPECT_EQ(failure.kind, kind);
        EXPECT_EQ(failure.domain, u"libfido2"_s);
        EXPECT_EQ(failure.code, status);
        EXPECT_EQ(failure.reason, QString::fromLatin1(fido_strerr(status)));
    }
}

TEST_F(PlatformPasskeyCeremonyTest, OnlyAFailureOfTheKeyThatIsNotACancelIsLoggedAndReportedOnce)
{
    const struct
    {
        const char *name;
        int status;
        std::optional<PasskeyFailureKind> reportedKind;
    } cases[] = {
            {"the key's own cancel", FIDO_ERR_KEEPALIVE_CANCEL, std::nullopt},
            {"a touch that never came", FIDO_ERR_USER_ACTION_TIMEOUT, std::nullopt},
            {"no passkey on the key", FIDO_ERR_NO_CREDENTIALS, FailureKind::noPasskey},
            {"a wrong PIN", FIDO_ERR_PIN_INVALID, FailureKind::pinInvalid},
            {"a key pulled out", FIDO_ERR_TX, FailureKind::other},
    };
    for (const auto &[name, status, reportedKind] : cases) {
        SCOPED_TRACE(name);
        const LogCapture log;
        // The reporter lives as long as the fixture, so captures of the previous row would
        // otherwise be counted again. The log needs no such step, because each row has its own
        // LogCapture.
        m_reporting.reporter().captures.clear();
        // The scripted status answers the assertion itself. The key keeps its built-in
        // verification, so even the wrong-PIN row reaches it without a PIN dialog.
        plugIn({.calls = {status}});

        const auto error
                = ceremonyError(m_ceremony->assertPasskey(platformPasskeyCeremonyRequestOptions()));

        ASSERT_TRUE(error);
        EXPECT_TRUE(m_ceremony->isIdle());
        EXPECT_EQ(m_prompt->asks.last(), u"finished"_s);
        // A cancelled row yields the plain cancelled error: no message for the user, no log line
        // and no report.
        if (!reportedKind) {
            EXPECT_EQ(*error, PasskeyCeremonyError::cancelled());
            EXPECT_EQ(error->message(), std::nullopt);
            EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(u'\n').toStdString();
            EXPECT_TRUE(m_reporting.reporter().captures.isEmpty());
            continue;
        }
        EXPECT_EQ(*error, PasskeyCeremonyError::from(fido2Failure(status)));
        EXPECT_EQ(error->message(), FailureKind(*reportedKind).message());
        // The log line and the report's passkey context carry this same text, in the form
        // domain=libfido2 code=<status> reason=<text>.
        const QString facts = u"domain=libfido2 code="_s + QString::number(status) + u" reason="_s
                + QString::fromLatin1(fido_strerr(status));
        EXPECT_EQ(log.lines(), QStringList {u"pelfin.passkey: Passkey failed: "_s + facts});
        ASSERT_EQ(m_reporting.reporter().captures.size(), 1);
        EXPECT_EQ(m_reporting.reporter().captures[0].scope.contexts[u"passkey"_s],
                  (QVariantMap {{u"value"_s, facts}}));
    }
}

TEST_F(PlatformPasskeyCeremonyTest, AKeyIsWaitedForUntilItIsPluggedInOrTheWaitRunsOut)
{
    // Two failed looks and then a key: the prompt asks for it once, not once per look, and goes on
    // to "touch" as soon as open() succeeds.
    plugIn({.opens = {FIDO_ERR_NOTFOUND, FIDO_ERR_NOTFOUND, FIDO_OK}});
    runTask(m_ceremony->assertPasskey(platformPasskeyCeremonyRequestOptions()));
    EXPECT_EQ(m_prompt->asks, (QStringList {u"insert"_s, u"touch"_s, u"finished"_s}));

    m_prompt->asks.clear();
    const LogCapture log;
    // The clock, error and finished flag are declared before the ceremony, so they are still alive
    // when it is destroyed.
    TestSupport::VirtualClock clock;
    std::optional<PasskeyCeremonyError> error;
    bool finished = false;
    const auto ceremony = makeCeremony(clock.sleep());
    const auto absent = plugIn({.opens = {FIDO_ERR_NOTFOUND}});
    keepOutcome(ceremony->assertPasskey(platformPasskeyCeremonyRequestOptions()), &error,
                &finished);
    // Three looks happen although the virtual clock has not moved, so the polling does not depend
    // on the clock that measures the limit.
    ASSERT_TRUE(runUntil([&] { return absent->opens() > 2; })) << "the key is looked for again";
    // Stops at 59,999 ms of the 60,000 ms limit, so the single millisecond added below is what
    // ends the wait.
    clock.advance(deviceWaitLimit - 1ms);
    EXPECT_FALSE(finished);

    clock.advance(1ms);
    ASSERT_TRUE(runUntil([&] { return finished; }));
    EXPECT_EQ(error, PasskeyCeremonyError::cancelled());
    EXPECT_EQ(absent->calls(), 0);
    EXPECT_EQ(m_prompt->asks, (QStringList {u"insert"_s, u"finished"_s}));
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(u'\n').toStdString();
    EXPECT_TRUE(ceremony->isIdle());
}

TEST_F(PlatformPasskeyCeremonyTest, AKeyNobodyTouchesIsStoppedAndTheWaitEndsAsCancelled)
{
    const LogCapture log;
    TestSupport::VirtualClock clock;
    std::optional<PasskeyCeremonyError> error;
    bool finished = false;
    const auto ceremony = makeCeremony(clock.sleep());
    const auto untouched = plugIn({.waitsForTouch = true});
    keepOutcome(ceremony->createPasskey(platformPasskeyCeremonyCreationOptions()), &error,
                &finished);
    // Makes sure that the key is blocked inside the call before time moves; otherwise the limit
    // could run out earlier, while the key was still being opened.
    ASSERT_TRUE(runUntil([&] { return untouched->calls() == 1; }));
    clock.advance(deviceWaitLimit - 1ms);
    EXPECT_FALSE(finished);
    EXPECT_EQ(untouched->cancels(), 0);

    clock.advance(1ms);
    ASSERT_TRUE(runUntil([&] { return finished; }));
    EXPECT_EQ(error, PasskeyCeremonyError::cancelled());
    // At least one, since the test does not fix how often the ceremony may tell the key to stop.
    EXPECT_GE(untouched->cancels(), 1);
    EXPECT_TRUE(ceremony->isIdle());
    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(u'\n').toStdString();
    EXPECT_TRUE(m_reporting.reporter().captures.isEmpty());
}

TEST_F(PlatformPasskeyCeremonyTest, ANewOperationOrTheDialogsCancelEndsTheWaitingOneAsCancelled)
{
    const auto waiting = plugIn({.waitsForTouch = true});
    std::optional<PasskeyCeremonyError> firstError;
    bool firstFinished = false;
    keepOutcome(m_ceremony->assertPasskey(platformPasskeyCeremonyRequestOptions()), &firstError,
                &firstFinished);
    ASSERT_TRUE(runUntil([&] { return waiting->calls() == 1; }));

    const auto next = plugIn();
    // Started while the first operation is still blocked on its key. It must end that one and then
    // complete normally on its own key.
    const PasskeyAssertion assertion
            = runTask(m_ceremony->assertPasskey(platformPasskeyCeremonyRequestOptions()));

    EXPECT_TRUE(firstFinished) << "the first caller is not left waiting";
    EXPECT_EQ(firstError, PasskeyCeremonyError::cancelled());
    EXPECT_GE(waiting->cancels(), 1);
    EXPECT_EQ(assertion.userHandle, "usr_8f2c41d7");
    EXPECT_EQ(next->calls(), 1);
    EXPECT_TRUE(m_ceremony->isIdle());
    // The first prompt is finished before the second asks for a touch, so the two never overlap.
    EXPECT_EQ(m_prompt->asks, (QStringList {u"touch"_s, u"finished"_s, u"touch"_s, u"finished"_s}));

    const auto dismissed = plugIn({.waitsForTouch = true});
    std::optional<PasskeyCeremonyError> dismissedError;
    bool dismissedFinished = false;
    keepOutcome(m_ceremony->createPasskey(platformPasskeyCeremonyCreationOptions()),
                &dismissedError, &dismissedFinished);
    ASSERT_TRUE(runUntil([&] { return dismissed->calls() == 1; }));
    // The outcome is checked right after this call, with no runUntil() between, so cancel() must
    // deliver it before it returns.
    m_ceremony->cancel();
    EXPECT_TRUE(dismissedFinished) << "at once, whatever the key does";
    EXPECT_EQ(dismissedError, PasskeyCeremonyError::cancelled());
    EXPECT_GE(dismissed->cancels(), 1);
    EXPECT_TRUE(m_ceremony->isIdle());
}

TEST_F(PlatformPasskeyCeremonyTest, AKeyWithoutItsOwnVerificationGetsThePinTheUserTypes)
{
    const Fido2KeyInfo pinOnly {.hasPin = true, .hasBuiltInVerification = false};
    const Fido2KeyInfo fingerprintAndPin {.hasPin = true, .hasBuiltInVerification = true};
    // Each row gives the key, the answer of the PIN dialog (nullopt when dismissed), the expected
    // asks, the PIN of each call to the key and the failure. In the blocked-fingerprint row the
    // first call goes out without a PIN, gets FIDO_ERR_UV_BLOCKED, and is repeated once with
    // "4821". An empty PIN counts as a cancel, and a key with no PIN set fails before any dialog
    // opens.
    const struct
    {
        const char *name;
        FakeKey::Script script;
        std::optional<QByteArray> typed;
        QStringList asks;
        std::vector<QByteArray> pinsSent;
        std::optional<PasskeyFailureKind> failure;
    } cases[] = {
            {"a PIN typed",
             {.info = pinOnly},
             "4821",
             {u"pin"_s, u"touch"_s, u"finished"_s},
             {"4821"},
             std::nullopt},
            {"the PIN dialog cancelled",
             {.info = pinOnly},
             std::nullopt,
             {u"pin"_s, u"finished"_s},
             {},
             FailureKind::cancelled},
            {"an empty PIN",
             {.info = pinOnly},
             "",
             {u"pin"_s, u"finished"_s},
             {},
             FailureKind::cancelled},
            {"a key with no PIN set",
             {.info = {.hasPin = false, .hasBuiltInVerification = false}},
             "4821",
             {u"finished"_s},
             {},
             FailureKind::pinRequired},
            {"the fingerprint blocked, the PIN instead",
             {.info = fingerprintAndPin, .calls = {FIDO_ERR_UV_BLOCKED, FIDO_OK}},
             "4821",
             {u"touch"_s, u"pin"_s, u"touch"_s, u"finished"_s},
             {"", "4821"},
             std::nullopt},
            {"a wrong PIN is not asked again",
             {.info = pinOnly, .calls = {FIDO_ERR_PIN_INVALID}},
             "0000",
             {u"pin"_s, u"touch"_s, u"finished"_s},
             {"0000"},
             FailureKind::pinInvalid},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const LogCapture log;
        m_prompt->asks.clear();
        m_prompt->pin = testCase.typed;
        const auto key = plugIn(testCase.script);

        const auto error
                = ceremonyError(m_ceremony->assertPasskey(platformPasskeyCeremonyRequestOptions()));

        EXPECT_EQ(m_prompt->asks, testCase.asks);
        EXPECT_EQ(key->pins(), testCase.pinsSent);
        // A cancel is compared as a whole error, while other failures are matched by kind alone.
        if (!testCase.failure)
            EXPECT_EQ(error, std::nullopt);
        else if (*testCase.failure == FailureKind::cancelled)
            EXPECT_EQ(error, PasskeyCeremonyError::cancelled());
        else
            EXPECT_TRUE(error && error->failure() && error->failure()->kind == *testCase.failure);
        // An empty PIN is left out because filter() with an empty string matches every line, so
        // any logged line would fail the check.
        if (testCase.typed && !testCase.typed->isEmpty()) {
            EXPECT_TRUE(log.lines().filter(QString::fromLatin1(*testCase.typed)).isEmpty())
                    << "the PIN is never logged";
        }
    }
}

TEST_F(PlatformPasskeyCeremonyTest, AnAnswerWithoutWhatTheServiceNeedsFailsWithoutALogLine)
{
    const LogCapture log;
    FakeKey::Script noUserHandle;
    // The key still answers FIDO_OK in both halves of this test, so the failure comes from
    // checking the content of the answer and not from a status.
    noUserHandle.signature.userHandle.clear();
    plugIn(noUserHandle);
    EXPECT_EQ(ceremonyError(m_ceremony->assertPasskey(platformPasskeyCeremonyRequestOptions())),
              PasskeyCeremonyError::failed());

    FakeKey::Script noAuthData;
    noAuthData.made.authenticatorData.clear();
    plugIn(noAuthData);
    EXPECT_EQ(ceremonyError(m_ceremony->createPasskey(platformPasskeyCeremonyCreationOptions())),
              PasskeyCeremonyError::failed());

    EXPECT_TRUE(log.lines().isEmpty()) << log.lines().join(u'\n').toStdString();
    EXPECT_TRUE(m_ceremony->isIdle());
}

} // namespace

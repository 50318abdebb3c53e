/*
 * Exercises how the widgets' token is requested, stored, renewed, revoked and removed at sign-out.
 * WidgetSyncTest gives WidgetSync its own callbacks over a memory keychain and answers each token
 * request by index, so a test can stop between a request and its answer. WidgetStoreTest installs
 * a mock as the shared keychain and checks the order and the result of the sign-out clearing. The
 * last tests use the fake service: one through the shared client with a WidgetSync built without
 * arguments, the other by asking the service's routes directly.
 */
#include "Services/WidgetStore.h"
#include "Services/WidgetSync.h"

#include "FakeService.h"
#include "Models/ServerDate.h"
#include "Networking/APIClient.h"
#include "Networking/APIError.h"
#include "Platform/Decoder.h"
#include "Platform/MemoryKeychain.h"
#include "Platform/UserDefaults.h"
#include "Services/PendingAnswers.h"
#include "Shared/KeychainWidgetCredentials.h"
#include "Shared/SharedIdentifiers.h"
#include "Shared/WidgetCredential.h"
#include "Shared/WidgetSettings.h"
#include "Shared/WidgetSnapshotStore.h"
#include "Shared/WidgetSummary.h"
#include "TestSupport/MemorySessionTokens.h"
#include "TestSupport/MockKeychain.h"
#include "TestSupport/OrdinaryTime.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RecordingWidgetCenter.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"
#include "TestSupport/ScopedShared.h"
#include "TestSupport/ServiceComposition.h"

#include <QDirIterator>
#include <QFile>
#include <QUuid>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using TestSupport::runTask;

// GoogleTest finds this by argument-dependent lookup, so it stands outside the unnamed namespace,
// in the namespace of WidgetCredential. It makes a failed comparison print readable fields.
static void PrintTo(const WidgetCredential &credential, std::ostream *out)
{
    *out << "WidgetCredential(" << credential.token.toStdString() << ", "
         << credential.expiresAt.toString(Qt::ISODateWithMs).toStdString() << ", "
         << credential.baseURL.toString().toStdString() << ')';
}

namespace {

QDateTime widgetSyncUtc(const QString &isoText)
{
    // Text that does not parse gives an invalid QDateTime and no error, so a mistyped date shows
    // up only in the comparison that uses it.
    return QDateTime::fromString(isoText, Qt::ISODateWithMs).toUTC();
}

const QUrl serviceURL(u"https://api.orvanta.example/"_s);
// Passed to the sync as the current time, so the cases that count days do not depend on the clock.
// The default expiry of issued() is 31 days after it.
const QDateTime widgetSyncNow = widgetSyncUtc(u"2026-03-01T12:00:00Z"_s);

// The expiry stays text, as in the service's answer, so parsing it is part of what a refresh is
// tested on.
WidgetTokenResponse issued(const QString &token,
                           const QString &expiresAt = u"2026-04-01T12:00:00Z"_s)
{
    return {token, expiresAt};
}

WidgetCredential credential(const QString &token, const QDateTime &expiresAt,
                            const QUrl &baseURL = serviceURL)
{
    return {token, expiresAt, baseURL};
}

// Each sync is built as its callers build theirs, over one keychain and one service whose answers
// the test gives.
class WidgetSyncTest : public testing::Test
{
protected:
    // Each call builds a new object. In sync().refresh() that object is a temporary, gone at the
    // end of the statement while its task may still wait for an answer. A refresh therefore must
    // not reach back into its WidgetSync after suspending, and the turns that refreshes take
    // cannot be kept in one instance.
    WidgetSync sync() const
    {
        return WidgetSync({.credentials = credentials,
                           .widgetsAvailable = [this] { return widgetsAvailable; },
                           .issue =
                                   [this](const QString &deviceId) {
                                       issuedFor.push_back(deviceId);
                                       // Leaves the request open until the test answers or fails
                                       // it by index; indexes count from 0 through the whole test.
                                       return issues.next();
                                   },
                           .revoke = [this](const QString &deviceId) { return revoking(deviceId); },
                           .reload = [this] { ++reloads; },
                           .baseURL = [] { return serviceURL; },
                           .deviceID =
                                   [] {
                                       return u"DEVICE-1"_s;
                                   }});
    }

    // The id is taken by value because a coroutine keeps its own copy of such a parameter, while a
    // reference could outlive the caller's string. The call is recorded before the failure is
    // thrown, so a refused revoke still counts as sent.
    QCoro::Task<> revoking(QString deviceId) const
    {
        revokedFor.push_back(deviceId);
        if (revokeFails)
            throw APIError::noResponse();
        co_return;
    }

    const std::shared_ptr<MemoryKeychain> keychain = std::make_shared<MemoryKeychain>();
    // Needs the keychain above it to exist already, so the order of these two members matters.
    const std::shared_ptr<KeychainWidgetCredentials> credentials
            = std::make_shared<KeychainWidgetCredentials>(keychain,
                                                          u"PELFIN.app.pelfin.Pelfin.shared"_s);
    bool widgetsAvailable = true;
    bool revokeFails = false;
    // Mutable, like the records below, because sync() is const and its callbacks change them
    // through a const fixture.
    mutable TestSupport::PendingAnswers<WidgetTokenResponse> issues;
    mutable std::vector<QString> issuedFor;
    mutable std::vector<QString> revokedFor;
    mutable int reloads = 0;
};

TEST_F(WidgetSyncTest, OverlappingRefreshesAskInTurnAndTheNewerTokenStays)
{
    // A sign-in and an activation at the same moment.
    auto afterSignIn = sync().refresh();
    auto atActivation = sync().refresh();
    EXPECT_EQ(issues.count(), 1) << "the second waits for the first";

    // Answering resumes the first refresh on the spot: it saves its token and lets the second one
    // ask, all before a task is run. That is why the count is 2 two lines below.
    issues.answer(0, issued(u"older"_s));
    EXPECT_EQ(credentials->load()->token, u"older"_s);
    ASSERT_EQ(issues.count(), 2);
    // An expiry five seconds later than the first shows that the whole second answer was saved,
    // not just its token.
    issues.answer(1, issued(u"newer"_s, u"2026-04-01T12:00:05Z"_s));
    runTask(std::move(afterSignIn));
    runTask(std::move(atActivation));

    EXPECT_EQ(credentials->load(),
              credential(u"newer"_s, widgetSyncUtc(u"2026-04-01T12:00:05Z"_s)));
    EXPECT_EQ(issuedFor, (std::vector {u"DEVICE-1"_s, u"DEVICE-1"_s}));
    EXPECT_EQ(reloads, 2);
}

TEST_F(WidgetSyncTest, AFailedRefreshKeepsTheCredentialAndAsksNoReload)
{
    // Two days left make this credential due for renewal, yet it must survive a failed one: it is
    // still valid until then.
    const WidgetCredential stored = credential(u"stored"_s, widgetSyncNow.addDays(2));
    const struct
    {
        const char *name;
        // Takes the index of the request because requests are numbered across all cases and not
        // anew for each.
        std::function<void(TestSupport::PendingAnswers<WidgetTokenResponse> &, int)> answer;
    } cases[] = {
            {"no answer",
             [](auto &answers, int index) {
                 answers.fail(index);
             }},
            {"an expiry that is not a date",
             [](auto &answers, int index) {
                 answers.answer(index, issued(u"fresh"_s, u"next Tuesday"_s));
             }},
    };
    int index = 0;
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        credentials->save(stored);
        auto refreshing = sync().refresh();
        testCase.answer(issues, index++);
        // The failure stays inside the refresh: callers see a task that ends normally, and the old
        // credential is the only sign.
        EXPECT_NO_THROW(runTask(std::move(refreshing)));

        EXPECT_EQ(credentials->load(), stored);
        EXPECT_EQ(reloads, 0);
    }
    // Nor does a failure hold up the refresh after it.
    auto failing = sync().refresh();
    auto next = sync().refresh();
    // The table used requests 0 and 1, so index is 2 here. The failing refresh made request 2, and
    // only its failure lets the waiting one make request 3.
    issues.fail(index);
    issues.answer(index + 1, issued(u"fresh"_s));
    runTask(std::move(failing));
    runTask(std::move(next));
    EXPECT_EQ(credentials->load()->token, u"fresh"_s);
}

TEST_F(WidgetSyncTest, NeedsARefreshWithoutACredentialForThisServiceAndAWeekToRun)
{
    // The limit is seven days, or 168 hours: 6 days 23 hours is 167 hours and needs a refresh,
    // exactly 168 does not. A credential for another base URL needs one however long it has left,
    // here 30 days.
    const struct
    {
        const char *name;
        std::optional<WidgetCredential> stored;
        bool expected;
    } cases[] = {
            {"none stored", std::nullopt, true},
            {"6 days 23 hours left", credential(u"t"_s, widgetSyncNow + 6 * 24h + 23h), true},
            {"exactly 7 days left", credential(u"t"_s, widgetSyncNow + 7 * 24h), false},
            {"7 days and a minute left", credential(u"t"_s, widgetSyncNow + 7 * 24h + 1min), false},
            {"expired", credential(u"t"_s, widgetSyncNow - 1h), true},
            {"for another service",
             credential(u"t"_s, widgetSyncNow + 30 * 24h,
                        QUrl(u"https://staging.orvanta.example/"_s)),
             true},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Each case sets the keychain itself, by saving or removing, so none depends on what the
        // case before it left.
        if (testCase.stored)
            credentials->save(*testCase.stored);
        else
            credentials->remove();
        EXPECT_EQ(sync().needsRefresh(widgetSyncNow), testCase.expected);
    }
    // A keychain that cannot be read has no credential to offer.
    credentials->save(credential(u"t"_s, widgetSyncNow + 30 * 24h));
    // Set to fail after a credential with 30 days left was saved, so only the failed read can be
    // the reason for the refresh.
    keychain->setFailing(true);
    EXPECT_TRUE(sync().needsRefresh(widgetSyncNow));
}

TEST_F(WidgetSyncTest, RefreshesAtActivationOnlyWhenSignedInAndDue)
{
    // Eight days left is not yet due, so being signed in is not enough. The second credential is
    // due with six days left, but there the user is signed out. Neither call may ask for a token.
    credentials->save(credential(u"fresh"_s, widgetSyncNow + 8 * 24h));
    runTask(sync().refreshIfNeeded(true, widgetSyncNow));
    credentials->save(credential(u"due"_s, widgetSyncNow + 6 * 24h));
    runTask(sync().refreshIfNeeded(false, widgetSyncNow));
    EXPECT_EQ(issues.count(), 0);

    auto refreshing = sync().refreshIfNeeded(true, widgetSyncNow);
    ASSERT_EQ(issues.count(), 1);
    issues.answer(0, issued(u"renewed"_s));
    runTask(std::move(refreshing));
    EXPECT_EQ(credentials->load()->token, u"renewed"_s);
}

TEST_F(WidgetSyncTest, AnActivationDuringARefreshJudgesTheCredentialThatRefreshLeaves)
{
    auto afterSignIn = sync().refresh();
    // Nothing is stored yet, so judging at once would ask for a second token. The call has to wait
    // for the refresh under way and then judge its result, which has 31 days left.
    auto atActivation = sync().refreshIfNeeded(true, widgetSyncNow);

    issues.answer(0, issued(u"fresh"_s, u"2026-04-01T12:00:00Z"_s));
    runTask(std::move(afterSignIn));
    runTask(std::move(atActivation));

    EXPECT_EQ(issues.count(), 1);
}

// With the widgets off no token is asked for; one issued while they were on may still be in the
// keyring, and is valid on the service for a month: the sign-out's revoke is sent all the same.
TEST_F(WidgetSyncTest, WithTheWidgetsOffNoTokenIsAskedForButTheSignOutStillRevokes)
{
    widgetsAvailable = false;
    // Already expired, so it would be renewed if the widgets were on; the count of 0 below is then
    // due to the switch alone.
    credentials->save(credential(u"stored"_s, widgetSyncNow - 1h));

    runTask(sync().refresh());
    runTask(sync().refreshIfNeeded(true, widgetSyncNow));
    runTask(sync().revoke());

    EXPECT_EQ(issues.count(), 0);
    EXPECT_EQ(revokedFor, (std::vector {u"DEVICE-1"_s}));
    EXPECT_EQ(credentials->load()->token, u"stored"_s) << "the sign-out clear removes it";
    EXPECT_EQ(reloads, 0);
}

TEST_F(WidgetSyncTest, RevokesThisDevicesTokenAndLeavesTheCredentialToTheSignOut)
{
    const WidgetCredential stored = credential(u"stored"_s, widgetSyncNow + 8 * 24h);
    credentials->save(stored);
    for (const bool fails : {false, true}) {
        SCOPED_TRACE(fails ? "refused" : "accepted");
        // Read when the revoke callback runs, so setting it just before the call is enough.
        revokeFails = fails;
        EXPECT_NO_THROW(runTask(sync().revoke()));
    }
    EXPECT_EQ(revokedFor, (std::vector {u"DEVICE-1"_s, u"DEVICE-1"_s}));
    // The revoke only tells the service. Removing the stored credential is left to the sign-out,
    // whether the service accepts or refuses.
    EXPECT_EQ(credentials->load(), stored);
}

TEST_F(WidgetSyncTest, ARefreshAskedForBeforeASignOutSavesNothingAfterIt)
{
    auto inFlight = sync().refresh();
    auto waiting = sync().refresh();

    // A static call that is given only the credentials and none of the syncs, yet both refreshes
    // must notice it: the one in flight drops its answer, and the waiting one never asks.
    EXPECT_TRUE(WidgetSync::deleteCredentialAtSignOut(*credentials));
    issues.answer(0, issued(u"previous user"_s));
    runTask(std::move(inFlight));
    runTask(std::move(waiting));

    EXPECT_EQ(credentials->load(), std::nullopt);
    EXPECT_EQ(issues.count(), 1) << "the waiting refresh belonged to the ended session";
    EXPECT_EQ(reloads, 0);

    // The next user's refresh goes through.
    auto nextUser = sync().refresh();
    // Index 1 because the waiting refresh made no request, so this is the second request of the
    // test.
    issues.answer(1, issued(u"next user"_s));
    runTask(std::move(nextUser));
    EXPECT_EQ(credentials->load()->token, u"next user"_s);
}

class WidgetStoreTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp() keeps the test body from running, so no test goes on without
        // its own preferences.
        ASSERT_TRUE(preferences.isValid());
        keychain->allowAnyCall();
    }

    TestSupport::ScopedPreferences preferences;
    TestSupport::RecordingWidgetCenter center;
    const std::shared_ptr<testing::NiceMock<TestSupport::MockKeychain>> keychain
            = std::make_shared<testing::NiceMock<TestSupport::MockKeychain>>();
    // Makes the mock the shared keychain, which is how the credentials and the clearing, neither
    // of which is handed a keychain, come to use it.
    const TestSupport::ScopedShared<Keychain> keychainInstalled {keychain};
};

TEST_F(WidgetStoreTest, SignOutClearsEveryTraceThenRedrawsTheWidgets)
{
    // The order matters: the first round clears everything, so the second really starts with
    // nothing stored. Even then the removal is attempted and the widgets are redrawn.
    for (const bool anythingStored : {true, false}) {
        SCOPED_TRACE(anythingStored ? "with a credential" : "with nothing stored");
        UserDefaults &shared = *SharedIdentifiers::sharedDefaults();
        KeychainWidgetCredentials credentials;
        if (anythingStored) {
            ASSERT_TRUE(shared.set(WidgetSettings::showsAmountsKey, false));
            ASSERT_TRUE(shared.set(WidgetSettings::appLockEnabledKey, true));
            ASSERT_TRUE(shared.set(WidgetSnapshotStore::key, QByteArray("{}")));
            credentials.save(credential(u"stored"_s, widgetSyncNow));
            ASSERT_TRUE(credentials.load());
        }
        const int reloadsBefore = center.reloads;
        // gMock tries the newest matching expectation first, so this one takes the removal ahead
        // of the general allowance. WillOnce also demands exactly one removal in each round.
        EXPECT_CALL(*keychain, remove(TestSupport::itemNamed(u"widgetCredential"_s)))
                .WillOnce([&](const KeychainItem &item) {
                    // Checked during the removal itself, since a count taken afterwards could not
                    // show the order. Widgets redrawn earlier could still load the credential.
                    EXPECT_EQ(center.reloads, reloadsBefore) << "redrawn before the deletion";
                    // Passes the removal on to the mock's stored items, so that the load after the
                    // sign-out finds nothing.
                    return keychain->items().remove(item);
                });

        EXPECT_TRUE(WidgetStore::clearForSignOut());

        EXPECT_FALSE(shared.contains(WidgetSettings::showsAmountsKey));
        EXPECT_FALSE(shared.contains(WidgetSettings::appLockEnabledKey));
        EXPECT_FALSE(shared.contains(WidgetSnapshotStore::key));
        EXPECT_EQ(credentials.load(), std::nullopt);
        EXPECT_EQ(center.reloads, reloadsBefore + 1);
        // Checks this round's removal now and drops the expectations on the mock, so the general
        // allowance has to be given again for the next round.
        testing::Mock::VerifyAndClearExpectations(keychain.get());
        keychain->allowAnyCall();
    }
}

// A locked keyring answers a removal without removing, a stopped Secret Service does not answer:
// either way the credential may still be there, and the sign-out is not done.
TEST_F(WidgetStoreTest, ACredentialTheKeychainKeepsIsNoRemoval)
{
    KeychainWidgetCredentials credentials;
    credentials.save(credential(u"stored"_s, widgetSyncNow));
    ASSERT_TRUE(
            SharedIdentifiers::sharedDefaults()->set(WidgetSnapshotStore::key, QByteArray("{}")));
    const int reloadsBefore = center.reloads;
    // Answers false and leaves the stored item alone, so the credential can still be loaded after
    // the attempt.
    EXPECT_CALL(*keychain, remove(TestSupport::itemNamed(u"widgetCredential"_s)))
            .WillOnce(testing::Return(false));

    // The result reports the credential that stayed behind; it does not stop the rest. The
    // snapshot is still removed and the widgets are still redrawn once.
    EXPECT_FALSE(WidgetStore::clearForSignOut());

    EXPECT_TRUE(credentials.load());
    EXPECT_FALSE(SharedIdentifiers::sharedDefaults()->contains(WidgetSnapshotStore::key))
            << "what can go, goes";
    EXPECT_EQ(center.reloads, reloadsBefore + 1);
}

TEST_F(WidgetStoreTest, TheDeviceIdIsMadeOnceAndOutlivesSignOuts)
{
    const QString first = widgetDeviceID();

    EXPECT_FALSE(QUuid::fromString(first).isNull()) << first.toStdString();
    // QUuid parses either case, so the check above would not notice a lower-case id.
    EXPECT_EQ(first, first.toUpper());
    // Kept in the standard defaults and not in the shared ones that the sign-out clears keys from,
    // and so the id stays the same for the next user.
    EXPECT_EQ(UserDefaults::standard()->string(u"widgetDeviceId"_s), first);
    EXPECT_TRUE(WidgetStore::clearForSignOut());
    EXPECT_EQ(widgetDeviceID(), first);
}

// Files under the preferences' root that hold the text.
QStringList filesHolding(const QByteArray &text)
{
    QStringList holding;
    QDirIterator files(UserDefaults::storageRoot(), QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        // Compares raw bytes over the whole file, so the text must be given in the encoding it
        // would be written in; the caller passes UTF-8.
        QFile file(files.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text))
            holding.append(file.fileName());
    }
    return holding;
}

TEST(WidgetSyncOverTheService, HandsTheIssuedTokenToTheSecretServiceAlone)
{
    const TestSupport::ScopedPreferences preferences;
    const TestSupport::RecordingWidgetCenter center;
    const auto keychain = std::make_shared<MemoryKeychain>();
    const TestSupport::ScopedShared<Keychain> keychainInstalled(keychain);
    FakeService fake {TestSupport::ordinaryServiceTime()};
    fake.start();
    const QUrl fakeURL(QString::fromStdString(fake.baseUrl()));
    // WidgetSync() below takes no arguments, so the keychain, the client and the service address
    // it works with must all be installed as shared state before it is built.
    APIClient::setShared(std::make_unique<APIClient>(APIClient::Dependencies {
            std::make_shared<MemorySessionTokens>(u"access"_s, u"refresh"_s),
            []() -> QCoro::Task<> { co_return; }, fakeURL}));
    TestSupport::composeOverClient();

    runTask(WidgetSync().refresh());

    // The expected values are read from the service's own demo answer, so the test follows when
    // that answer changes.
    const nlohmann::json answer = fake.demo("auth-widget-token.json");
    const QString token = QString::fromStdString(answer.at("widgetToken").get<std::string>());
    EXPECT_EQ(KeychainWidgetCredentials().load(),
              credential(token,
                         widgetSyncUtc(
                                 QString::fromStdString(answer.at("expiresAt").get<std::string>())),
                         fakeURL));
    EXPECT_EQ(center.reloads, 1);
    // Searched after the refresh has saved, so whatever it wrote to the preferences is already on
    // disk to be found.
    EXPECT_TRUE(filesHolding(token.toUtf8()).isEmpty()) << "the token reached a file";

    runTask(WidgetSync().revoke());

    // The whole body is compared, so both requests must carry this device's id and nothing else.
    const nlohmann::json device {{"deviceId", widgetDeviceID().toStdString()}};
    EXPECT_EQ(fake.requestsTo("POST", "auth/widget-token/").at(0).jsonBody(), device);
    EXPECT_EQ(fake.requestsTo("POST", "auth/widget-token/revoke/").at(0).jsonBody(), device);

    // With the Secret Service out of reach the widgets are off: no token is asked for.
    keychain->setFailing(true);
    // The credential cannot be read now and would count as due, so only the widgets being off
    // explains why the count stays at the 1 of the first refresh.
    runTask(WidgetSync().refreshIfNeeded(true, widgetSyncNow));
    EXPECT_EQ(fake.requestCount("POST", "auth/widget-token/"), 1u);
}

TEST(WidgetRoutesOfTheFakeService, AnswerWhatTheApplicationAndTheWidgetHostRead)
{
    // Never started: routeAnswer() is asked directly, so no network request is involved.
    const FakeService fake {TestSupport::ordinaryServiceTime()};
    const std::optional<Fake::Answer> token = fake.routeAnswer("POST", "auth/widget-token/");
    ASSERT_TRUE(token);
    // The summary is requested with the widget's own token, the one the token route hands out, and
    // not with a session's access token.
    const std::string bearer
            = "Bearer " + fake.demo("auth-widget-token.json").at("widgetToken").get<std::string>();
    const std::optional<Fake::Answer> summary
            = fake.routeAnswer("GET", "bank/widgets/summary/", {}, {{"Authorization", bearer}});
    ASSERT_TRUE(summary);
    EXPECT_EQ(token->status, 200);
    EXPECT_EQ(summary->status, 200);

    // Decoded into the application's own types, so a field renamed in the demo answers alone fails
    // here and not first in a widget.
    const auto issued
            = Decoder::parse(QByteArray::fromStdString(token->body)).value<WidgetTokenResponse>();
    EXPECT_TRUE(parseServerDate(issued.expiresAt));
    const auto widgets
            = Decoder::parse(QByteArray::fromStdString(summary->body)).value<WidgetSummary>();
    // An empty summary could decode just as well, so the content is checked too: a bank, a budget
    // and a bill give the widgets something to draw.
    EXPECT_TRUE(widgets.hasBank);
    EXPECT_FALSE(widgets.budgets.isEmpty());
    EXPECT_FALSE(widgets.bills.isEmpty());
}

} // namespace

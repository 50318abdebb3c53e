/*
 * Checks when a device token is sent on to the service and what is remembered about it, using a
 * fake platform and a send function that writes into the fixture's list. A registration is built
 * afresh for each hand-over, so what must outlast it lives in the preferences: the last accepted
 * registration as JSON, and whether permission has been asked. Sending and asking are coroutines,
 * so the tests run the event loop before they look at results.
 */
#include "Services/PushRegistration.h"

#include "Platform/WireDate.h"

#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"

#include <QCoreApplication>
#include <QList>
#include <QPair>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

using Authorization = PushRegistrationPlatform::Authorization;

// Its tasks reach co_return without awaiting anything, so they are finished when the call returns.
// The counters are what the tests read; the three settings above them decide the answers and may
// be changed while a registration holds the platform.
class FakePushPlatform final : public PushRegistrationPlatform
{
public:
    bool hasPushEntitlement() const override { return entitled; }
    QCoro::Task<bool> requestAuthorization() override
    {
        ++questions;
        co_return grants;
    }
    QCoro::Task<Authorization> authorization() override { co_return status; }
    void registerForRemoteNotifications() override { ++registrations; }

    bool entitled = true;
    bool grants = true;
    Authorization status = Authorization::notDetermined;
    int questions = 0;
    int registrations = 0;
};

const auto lastSentKey = u"push.lastSentRegistration"_s;
const auto hasAskedKey = u"push.hasAskedPermission"_s;
const auto bundle = u"app.pelfin.Pelfin"_s;
const QByteArray deviceToken = QByteArray::fromHex("0aff10");
const auto tokenText = u"0aff10"_s;
const QDateTime sentAt(QDate(2025, 3, 1), QTime(9, 30), Qt::UTC);

class PushRegistrationTest : public ::testing::Test
{
protected:
    // The send function captures the fixture, so a registration must not send after the test has
    // ended. The platform may be null, which stands for a system without a push service.
    PushRegistration registration(std::shared_ptr<PushRegistrationPlatform> withPlatform)
    {
        return PushRegistration({
                .platform = std::move(withPlatform),
                .send
                = [this](const QString &sentToken,
                         const QString &sentBundle) { return send(this, sentToken, sentBundle); },
                .bundleIdentifier = bundle,
        });
    }
    PushRegistration registration() { return registration(platform); }

    // Takes the strings by value: a coroutine's frame owns such parameters, whereas the references
    // given to the lambda could dangle once it was suspended.
    static QCoro::Task<> send(PushRegistrationTest *test, QString sentToken, QString sentBundle)
    {
        // Recorded before the refusal is thrown, so refused sends count too.
        test->sends.append({sentToken, sentBundle});
        if (test->serviceRefuses)
            throw std::runtime_error("403 from the service");
        co_return;
    }

    // Hands the token over and lets any send it starts finish.
    void handOver(const QDateTime &now, const QByteArray &bytes = deviceToken)
    {
        const qsizetype before = sends.size();
        registration().didReceiveDeviceToken(bytes, defaults, now);
        // A send that starts records itself at once; only a store is left to wait for.
        if (sends.size() > before && !serviceRefuses) {
            ASSERT_TRUE(TestSupport::runUntil([&] {
                // Comparing the date, not just the presence of a record, tells this send's record
                // from an earlier one for the same token.
                const auto last = PushRegistration::lastSent(defaults);
                return last && last->sentAt == now;
            }));
        }
        QCoreApplication::processEvents();
    }

    TestSupport::ScopedPreferences preferences;
    UserDefaults *defaults = UserDefaults::standard();
    const std::shared_ptr<FakePushPlatform> platform = std::make_shared<FakePushPlatform>();
    QList<QPair<QString, QString>> sends;
    bool serviceRefuses = false;
};

} // namespace

TEST(PushRegistrationToken, EveryByteIsTwoLowerCaseDigits)
{
    EXPECT_EQ(deviceTokenHex(QByteArray::fromHex("0aff")), u"0aff"_s);
    EXPECT_EQ(deviceTokenHex(QByteArray::fromHex("00017fABcd")), u"00017fabcd"_s);
    EXPECT_EQ(deviceTokenHex({}), QString());
}

TEST(SentRegistration, StoresSecondsSinceTheReferenceDateAndRefusesPartialRecords)
{
    // Midnight on 2 January 2001 is 86400 seconds after the reference date, the start of 2001 in
    // UTC, and the 500 milliseconds add the 0.5.
    const SentRegistration sent {tokenText, bundle,
                                 QDateTime(QDate(2001, 1, 2), QTime(0, 0, 0, 500), Qt::UTC)};
    const auto stored = nlohmann::json::parse(sent.toJson().toStdString());
    EXPECT_EQ(stored["token"], "0aff10");
    EXPECT_EQ(stored["bundleID"], "app.pelfin.Pelfin");
    EXPECT_EQ(stored["sentAt"], 86400.5);
    EXPECT_EQ(SentRegistration::fromJson(sent.toJson()), sent);

    // One missing or wrongly typed field is enough to lose the record: the date as text, the token
    // as a number and the null bundle are not converted.
    for (const char *broken : {"", "[]", "not json", R"({"token":"0a","bundleID":"b"})",
                               R"({"token":"0a","bundleID":"b","sentAt":"86400"})",
                               R"({"token":10,"bundleID":"b","sentAt":1})",
                               R"({"token":"0a","bundleID":null,"sentAt":1})"}) {
        SCOPED_TRACE(broken);
        EXPECT_EQ(SentRegistration::fromJson(QByteArrayView(broken)), std::nullopt);
    }
}

TEST_F(PushRegistrationTest, TheSameRegistrationIsSentAgainOnlyAfterADay)
{
    const struct
    {
        const char *name;
        std::optional<QByteArray> stored;
        QDateTime now;
        bool sent;
    } cases[] = {
            {"nothing stored", std::nullopt, sentAt, true},
            {"same, a second short of a day", SentRegistration {tokenText, bundle, sentAt}.toJson(),
             sentAt.addSecs(86'399), false},
            {"same, a day later", SentRegistration {tokenText, bundle, sentAt}.toJson(),
             sentAt.addSecs(86'400), true},
            {"same, dated in the future", SentRegistration {tokenText, bundle, sentAt}.toJson(),
             sentAt.addDays(-3), false},
            {"another token", SentRegistration {u"0aff11"_s, bundle, sentAt}.toJson(),
             sentAt.addSecs(60), true},
            {"another bundle", SentRegistration {tokenText, u"app.pelfin.Beta"_s, sentAt}.toJson(),
             sentAt.addSecs(60), true},
            {"an unreadable record", QByteArray("{\"token\":"), sentAt.addSecs(60), true},
    };
    // The elapsed time is now minus the stored sentAt: 86'399 seconds is under a day and 86'400 is
    // enough. A record three days in the future gives a negative time and holds the send back as
    // well. A different token or bundle is sent after 60 seconds.
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        sends.clear();
        defaults->remove(lastSentKey);
        if (testCase.stored)
            defaults->set(lastSentKey, *testCase.stored);

        handOver(testCase.now);

        if (testCase.sent) {
            EXPECT_EQ(sends, (QList<QPair<QString, QString>> {{tokenText, bundle}}));
            EXPECT_EQ(PushRegistration::lastSent(defaults),
                      (SentRegistration {tokenText, bundle, testCase.now}));
        } else {
            EXPECT_TRUE(sends.isEmpty());
            // Compared as bytes: a skipped send must not rewrite the record, as a fresh date would
            // put off the next one.
            EXPECT_EQ(defaults->data(lastSentKey), testCase.stored);
        }
    }
}

TEST_F(PushRegistrationTest, ARefusedRegistrationKeepsTheLastAcceptedOneAndIsTriedAgain)
{
    handOver(sentAt);
    const QByteArray accepted = *defaults->data(lastSentKey);

    serviceRefuses = true;
    handOver(sentAt.addSecs(60), QByteArray::fromHex("beef"));
    ASSERT_TRUE(TestSupport::runUntil([&] { return sends.size() == 2; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(defaults->data(lastSentKey), accepted);

    serviceRefuses = false;
    // The refusal stored nothing, so this token still differs from the accepted 0aff10 and goes
    // out again after a minute.
    handOver(sentAt.addSecs(120), QByteArray::fromHex("beef"));
    EXPECT_EQ(sends.size(), 3);
    EXPECT_EQ(PushRegistration::lastSent(defaults)->token, u"beef"_s);
}

TEST_F(PushRegistrationTest, ASignInSendsTheSameTokenAgain)
{
    handOver(sentAt);
    handOver(sentAt.addSecs(60));
    EXPECT_EQ(sends.size(), 1);

    // Forgets the last sent registration before it returns; registering with the platform may
    // follow later and has to be waited for.
    registration().requestPermission(defaults);
    EXPECT_EQ(defaults->boolValue(hasAskedKey), true);
    EXPECT_FALSE(defaults->contains(lastSentKey));
    ASSERT_TRUE(TestSupport::runUntil([&] { return platform->registrations == 1; }));
    EXPECT_EQ(platform->questions, 1);

    // Two minutes after the first send this would be skipped as a repeat if the record were still
    // there.
    handOver(sentAt.addSecs(120));
    EXPECT_EQ(sends.size(), 2);
}

TEST_F(PushRegistrationTest, WithoutAnEntitlementNothingIsAskedRegisteredOrStored)
{
    handOver(sentAt);
    const QByteArray accepted = *defaults->data(lastSentKey);
    platform->entitled = false;
    // With this status an entitled platform would be registered at a launch, so the zero
    // registrations below come from the missing entitlement, not from the status.
    platform->status = Authorization::authorized;

    for (const auto &withPlatform : {std::shared_ptr<PushRegistrationPlatform>(),
                                     std::shared_ptr<PushRegistrationPlatform>(platform)}) {
        SCOPED_TRACE(withPlatform ? "a platform without the entitlement" : "no push service");
        const PushRegistration unentitled = registration(withPlatform);
        EXPECT_FALSE(unentitled.hasPushEntitlement());
        unentitled.requestPermission(defaults);
        TestSupport::runTask(unentitled.refresh(true, defaults));
        QCoreApplication::processEvents();
    }
    EXPECT_EQ(platform->questions, 0);
    EXPECT_EQ(platform->registrations, 0);
    EXPECT_FALSE(defaults->contains(hasAskedKey));
    EXPECT_EQ(defaults->data(lastSentKey), accepted);
}

// For a signed-in user the stored flag and the platform's status decide together. A status of
// notDetermined leads to a question if the flag is unset, and to nothing if it is set; authorized
// and provisional register without asking, and denied does neither.
TEST_F(PushRegistrationTest, ALaunchAsksOnceThenRegistersOnlyWhileAllowed)
{
    const struct
    {
        const char *name;
        bool signedIn;
        Authorization status;
        bool asked;
        bool grants;
        int questions;
        int registrations;
    } cases[] = {
            {"signed out", false, Authorization::notDetermined, false, true, 0, 0},
            {"never asked, allowed", true, Authorization::notDetermined, false, true, 1, 1},
            {"never asked, refused", true, Authorization::notDetermined, false, false, 1, 0},
            {"asked, no answer kept", true, Authorization::notDetermined, true, true, 0, 0},
            {"authorised", true, Authorization::authorized, true, true, 0, 1},
            {"provisional", true, Authorization::provisional, false, true, 0, 1},
            {"denied", true, Authorization::denied, false, true, 0, 0},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const auto fresh = std::make_shared<FakePushPlatform>();
        fresh->status = testCase.status;
        fresh->grants = testCase.grants;
        defaults->set(hasAskedKey, testCase.asked);

        TestSupport::runTask(registration(fresh).refresh(testCase.signedIn, defaults));
        // Rows that expect no registration pass this at once, so the counters are compared again
        // after the event loop has run.
        ASSERT_TRUE(TestSupport::runUntil(
                [&] { return fresh->registrations == testCase.registrations; }));
        QCoreApplication::processEvents();

        EXPECT_EQ(fresh->questions, testCase.questions);
        EXPECT_EQ(fresh->registrations, testCase.registrations);
        // Asking sets the flag even if the answer is no.
        EXPECT_EQ(defaults->boolValue(hasAskedKey), testCase.asked || testCase.questions > 0);
    }
}

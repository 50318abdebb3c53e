/*
 * Tests the offer of a passkey after a sign-in, from the policy that decides on it to the store
 * that shows it. A sign-in marks the offer as owed; settling then checks that someone is signed in
 * and a sheet can be shown, requests the passkey list, checks again, and either shows the offer
 * and records the ask, withdraws it, or leaves it owed for a later look. The fixture feeds the
 * store its clock, user, screen state and list, and keeps the history in a test preference store.
 * Sign-outs go through the shared store.
 */
#include "Services/PasskeyPromptStore.h"

#include "Platform/UserDefaults.h"
#include "Services/PendingAnswers.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace {

// Fixed, so the dates do not depend on the machine's zone, and with a change to summer time, so
// calendar days and 24-hour days come apart.
const QTimeZone madridZone("Europe/Madrid");
const QString passkeyPromptUserID = u"u_5f1c"_s;

QDateTime promptTimeInMadrid(int year, int month, int day, int hour, int minute = 0)
{
    return QDateTime(QDate(year, month, day), QTime(hour, minute), madridZone);
}

Passkey passkey(std::optional<bool> backedUp)
{
    return {u"pk_1"_s, u"YubiKey"_s, u"2024-01-01T10:00:00Z"_s, {}, {}, {}, backedUp};
}

PasskeyList passkeyPromptListOf(bool enabled, QList<Passkey> passkeys = {})
{
    return {enabled, PasskeyProofKind::password, std::move(passkeys)};
}

// The passkey list as the service gives it: answered at once, failed, or held for the test.
class FakePasskeys final : public PasskeyManaging
{
public:
    QCoro::Task<PasskeyList> fetchPasskeys(Async::CancellationToken token) override
    {
        ++fetches;
        if (holdAnswers)
            return held.next(std::move(token));
        return answer(list, failing);
    }

    QCoro::Task<PasskeyCreationResponse> fetchRegistrationOptions(PasskeyProof,
                                                                  Async::CancellationToken) override
    {
        throw unused();
    }
    QCoro::Task<Passkey> register_(PasskeyRegistration, std::optional<QString>,
                                   Async::CancellationToken) override
    {
        throw unused();
    }
    QCoro::Task<> rename(QString, QString, Async::CancellationToken) override { throw unused(); }
    QCoro::Task<> delete_(QString, Async::CancellationToken) override { throw unused(); }
    QCoro::Task<> sendCode(Async::CancellationToken) override { throw unused(); }

    // By default an offer is due: passkeys are enabled and the one on the account does not sync.
    PasskeyList list = passkeyPromptListOf(true, {passkey(false)});
    bool failing = false;
    bool holdAnswers = false;
    TestSupport::PendingAnswers<PasskeyList> held;
    int fetches = 0;

private:
    // Takes copies, which the coroutine keeps for its whole run, and throws inside it, so the
    // failure arrives through the task and not from the call.
    static QCoro::Task<PasskeyList> answer(PasskeyList list, bool failing)
    {
        if (failing)
            throw APIError::noResponse();
        co_return list;
    }
    static std::logic_error unused() { return std::logic_error("the offer only lists passkeys"); }
};

class PasskeyPromptTest : public ::testing::Test
{
protected:
    // Runs after the members are set up, so `m_store` exists. Tests that call `clearForSignOut`
    // depend on this.
    PasskeyPromptTest() { PasskeyPromptStore::setShared(m_store); }

    std::shared_ptr<PasskeyPromptStore> makeStore()
    {
        // User, screen state and clock are read through `this` at the time of use, so a test can
        // change them on a living store. The passkey service is handed over once; after replacing
        // it, a new store is needed.
        return PasskeyPromptStore::create({PasskeyPromptHistoryStore(m_defaults.get()),
                                           PasskeyPromptPolicy(DayCalendar(madridZone)), m_passkeys,
                                           [this]() -> QCoro::Task<std::optional<QString>> {
                                               // A copy: GCC 12 moves from a member named in
                                               // co_return.
                                               const std::optional<QString> signedIn = m_signedIn;
                                               co_return signedIn;
                                           },
                                           [this] { return m_canPresent(); }, [] { return true; },
                                           [this] { return m_now; }, std::chrono::milliseconds(0)});
    }

    // A sign-in as the app shell starts it, then the main window's settle.
    bool signInAndSettle()
    {
        m_store->setOwed(m_store->isOffered());
        return runTask(m_store->settle());
    }

    PasskeyPromptHistory history() const
    {
        return PasskeyPromptHistoryStore(m_defaults.get()).history(passkeyPromptUserID);
    }

    TestSupport::ScopedPreferences m_preferences;
    std::unique_ptr<UserDefaults> m_defaults = UserDefaults::open(u"test.passkeyPrompt"_s);
    std::shared_ptr<FakePasskeys> m_passkeys = std::make_shared<FakePasskeys>();
    std::optional<QString> m_signedIn = passkeyPromptUserID;
    std::function<bool()> m_canPresent = [] {
        return true;
    };
    QDateTime m_now = promptTimeInMadrid(2024, 1, 10, 12);
    std::shared_ptr<PasskeyPromptStore> m_store = makeStore();
};

} // namespace

TEST(PasskeyPromptPolicy, AsksAtMostTwiceAndNinetyCalendarDaysApart)
{
    const QDateTime lastAsked = promptTimeInMadrid(2024, 1, 10, 12);
    const PasskeyPromptHistory askedOnce {1, lastAsked, false};
    // A situation is the history, whether a passkey syncs and whether passkeys are available.
    // Counting from 10 January 2024, a leap year, day 89 is 8 April and day 90 is 9 April; the ask
    // falls due there at noon, the hour of the last one, so 11:59 is still too early. Two asks
    // rule out a third even without a date, and an invalid date rules out the second.
    const struct
    {
        const char *name;
        PasskeyPromptPolicy::Situation situation;
        QDateTime now;
        bool asks;
    } cases[] = {
            {"never asked", {{0, {}, false}, false, true}, lastAsked, true},
            {"89 days later", {askedOnce, false, true}, promptTimeInMadrid(2024, 4, 8, 12), false},
            // Summer time starts on 31 March: 90 calendar days are an hour short of 90 × 24 hours.
            {"90 calendar days later",
             {askedOnce, false, true},
             promptTimeInMadrid(2024, 4, 9, 12),
             true},
            {"a minute short of 90 calendar days",
             {askedOnce, false, true},
             promptTimeInMadrid(2024, 4, 9, 11, 59),
             false},
            {"asked twice, years ago",
             {{2, promptTimeInMadrid(2020, 1, 1, 12), false}, false, true},
             lastAsked,
             false},
            {"asked twice, never dated", {{2, {}, false}, false, true}, lastAsked, false},
            {"a passkey on this computer", {{0, {}, true}, false, true}, lastAsked, false},
            {"a passkey that syncs", {{0, {}, false}, true, true}, lastAsked, false},
            {"passkeys not available", {{0, {}, false}, false, false}, lastAsked, false},
            {"a last ask no day can be added to",
             {{1, QDateTime(), false}, false, true},
             lastAsked,
             false},
    };
    const PasskeyPromptPolicy policy {DayCalendar(madridZone)};
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        EXPECT_EQ(policy.shouldAsk(testCase.now, testCase.situation), testCase.asks);
    }
}

TEST_F(PasskeyPromptTest, HistoryIsKeptPerUserAndReadsOnlyValuesOfItsType)
{
    PasskeyPromptHistoryStore store(m_defaults.get());
    // A second ask raises the count to 2 and replaces the date, so the history holds just the
    // latest.
    store.recordAsk(passkeyPromptUserID, m_now);
    store.recordAsk(passkeyPromptUserID, m_now.addDays(90));
    store.recordDevicePasskey(passkeyPromptUserID);
    EXPECT_EQ(store.history(passkeyPromptUserID),
              (PasskeyPromptHistory {2, m_now.addDays(90), true}));
    EXPECT_EQ(m_defaults->integer(u"passkeyPrompt.u_5f1c.asks"_s), 2);
    EXPECT_EQ(store.history(u"u_other"_s), PasskeyPromptHistory {}) << "another user's is apart";

    store.forgetDevicePasskey(passkeyPromptUserID);
    EXPECT_FALSE(m_defaults->contains(u"passkeyPrompt.u_5f1c.deviceHasPasskey"_s));

    // A string "2", a date as text and the integer 1 could each be converted to something usable.
    // They have to read as absent instead, which gives the empty history.
    m_defaults->set(u"passkeyPrompt.u_other.asks"_s, u"2"_s);
    m_defaults->set(u"passkeyPrompt.u_other.lastAsked"_s, u"2024-01-10T12:00:00Z"_s);
    m_defaults->set(u"passkeyPrompt.u_other.deviceHasPasskey"_s, 1);
    EXPECT_EQ(store.history(u"u_other"_s), PasskeyPromptHistory {});
}

TEST_F(PasskeyPromptTest, OffersTwiceNinetyCalendarDaysApartThenNeverAgain)
{
    EXPECT_TRUE(signInAndSettle());
    EXPECT_TRUE(m_store->isPresented());
    EXPECT_FALSE(m_store->isOwed());
    EXPECT_EQ(history(), (PasskeyPromptHistory {1, m_now, false}));
    const QDateTime firstAsk = m_now;
    m_store->setPresented(false);

    PasskeyPromptStore::clearForSignOut();
    m_now = firstAsk.addDays(89);
    EXPECT_FALSE(signInAndSettle());
    EXPECT_FALSE(m_store->isOwed()) << "withdrawn until the next sign-in";
    EXPECT_FALSE(m_store->isPresented());
    // The refused look leaves the date of the first ask alone. If it wrote day 89 there, the offer
    // on day 90 below would not come.
    EXPECT_EQ(history(), (PasskeyPromptHistory {1, firstAsk, false}));

    m_now = firstAsk.addDays(90);
    EXPECT_TRUE(signInAndSettle());
    EXPECT_EQ(history(), (PasskeyPromptHistory {2, m_now, false}));
    m_store->setPresented(false);

    m_now = firstAsk.addDays(1000);
    EXPECT_FALSE(signInAndSettle());
    EXPECT_EQ(history().asks, 2);
}

TEST_F(PasskeyPromptTest, AnAccountThatNeedsNoOfferWithdrawsItAndRecordsNothing)
{
    // The row with a device passkey comes last because what it records stays in the preferences
    // and would rule out the offer in rows after it.
    const struct
    {
        const char *name;
        PasskeyList list;
        bool deviceHasPasskey;
    } cases[] = {
            {"passkeys not enabled", passkeyPromptListOf(false), false},
            {"a passkey that syncs", passkeyPromptListOf(true, {passkey(false), passkey(true)}),
             false},
            {"a passkey on this computer", passkeyPromptListOf(true), true},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        m_passkeys->list = testCase.list;
        if (testCase.deviceHasPasskey)
            PasskeyPromptHistoryStore(m_defaults.get()).recordDevicePasskey(passkeyPromptUserID);
        const PasskeyPromptHistory before = history();
        EXPECT_FALSE(signInAndSettle());
        EXPECT_FALSE(m_store->isOwed());
        EXPECT_FALSE(m_store->isPresented());
        EXPECT_EQ(history(), before);
    }
}

TEST_F(PasskeyPromptTest, AFailedLookKeepsTheOfferOwedAndTheHistoryUntouched)
{
    // `fetches` tells how far the look came: 0 means it stopped before requesting the list, 1 that
    // it stopped during or after the request.
    const struct
    {
        const char *name;
        std::function<void()> arrange;
        int fetches;
    } cases[] = {
            {"nobody signed in", [this] { m_signedIn.reset(); }, 0},
            {"the list fails", [this] { m_passkeys->failing = true; }, 1},
            {"a sheet is on screen",
             [this] {
                 m_canPresent = [] {
                     return false;
                 };
             },
             0},
            {"a sheet came up during the request",
             [this] {
                 // The count lives in the lambda: the check before the request gets true, the one
                 // after it false.
                 m_canPresent = [calls = 0]() mutable {
                     return ++calls == 1;
                 };
             },
             1},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // A new fake brings the request count back to 0 and drops the failure of an earlier row.
        // The store has to be built after it, and the row arranged once the fake and the defaults
        // are back, or its change would be overwritten.
        m_passkeys = std::make_shared<FakePasskeys>();
        m_signedIn = passkeyPromptUserID;
        m_canPresent = [] {
            return true;
        };
        m_store = makeStore();
        testCase.arrange();

        EXPECT_FALSE(signInAndSettle());
        EXPECT_TRUE(m_store->isOwed());
        EXPECT_FALSE(m_store->isPresented());
        EXPECT_EQ(m_passkeys->fetches, testCase.fetches);
        EXPECT_EQ(history(), PasskeyPromptHistory {});
    }
}

TEST_F(PasskeyPromptTest, ASignOutDuringTheListRequestRecordsAndShowsNothing)
{
    m_passkeys->holdAnswers = true;
    const struct
    {
        const char *name;
        bool nextSessionStarts;
    } cases[] = {{"signed out", false}, {"signed out, and in again", true}};
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const int index = m_passkeys->held.count();
        m_store->setOwed(true);
        auto settling = m_store->settle();
        // The sign-out must come while the list is being requested, so the test waits until the
        // request is held. The queue keeps its count across cases, hence `index + 1`.
        ASSERT_TRUE(runUntil([&] { return m_passkeys->held.count() == index + 1; }));

        PasskeyPromptStore::clearForSignOut();
        EXPECT_FALSE(m_store->isOwed());
        if (testCase.nextSessionStarts)
            m_store->setOwed(true);
        // This list alone would lead to an offer, so the refusal below comes from the sign-out.
        m_passkeys->held.answer(index, passkeyPromptListOf(true));

        EXPECT_FALSE(runTask(std::move(settling)));
        EXPECT_FALSE(m_store->isPresented());
        // An offer owed to the next session stays owed: the settle of the old session must not use
        // it up or withdraw it.
        EXPECT_EQ(m_store->isOwed(), testCase.nextSessionStarts);
        EXPECT_EQ(history(), PasskeyPromptHistory {});
    }
}

TEST_F(PasskeyPromptTest, ASettleDuringARunHasTheRunLookOnceMore)
{
    m_passkeys->holdAnswers = true;
    m_store->setOwed(true);
    auto first = m_store->settle();
    ASSERT_TRUE(runUntil([&] { return m_passkeys->held.count() == 1; }));
    EXPECT_TRUE(m_store->isSettling());

    // Does not start a second request; it leaves a note for the run under way and reports false,
    // as it shows nothing itself.
    EXPECT_FALSE(runTask(m_store->settle())) << "returns at once";
    EXPECT_TRUE(m_store->needsAnotherLook());

    // A failed list would otherwise end the run with the offer still owed. Because of the note,
    // the run asks for the list again, and the second answer leads to the offer.
    m_passkeys->held.fail(0);
    ASSERT_TRUE(runUntil([&] { return m_passkeys->held.count() == 2; }))
            << "the running settle looks again";
    m_passkeys->held.answer(1, passkeyPromptListOf(true));
    EXPECT_TRUE(runTask(std::move(first)));
    EXPECT_TRUE(m_store->isPresented());
    EXPECT_FALSE(m_store->isSettling());
    EXPECT_FALSE(m_store->needsAnotherLook());
}

/*
 * Drives the store of a pending account deletion through its requests, its polling of a
 * cancellation and a sign-out, with no network and no clock. Requests go to a fake service whose
 * answers the test gives by index, and a pause between polls ends when the test opens it, so the
 * store stands still at a known point between two steps. The fixture wires both into one shared
 * store and gathers its announcements. Request counts are part of the checks: an index names a
 * request in the order sent, so one status request too many or too few shifts those after it.
 */
#include "Services/AccountDeletionStore.h"

#include "Models/CancelDeletionOutcome.h"
#include "Models/DeletionOutcome.h"
#include "Services/FakeDeletionService.h"
#include "Services/PendingAnswers.h"
#include "TestSupport/Gate.h"
#include "TestSupport/QtPrinters.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

using namespace Qt::StringLiterals;
using TestSupport::FakeDeletionService;
using TestSupport::PendingAnswers;

namespace {

// These texts are compared whole with what the store sets and announces, so a change of wording
// there has to be made here too.
const QString deletionFailed
        = u"We couldn't delete your account right now. Please try again later."_s;
const QString cancelledText = u"Deletion cancelled. Round-ups are back on."_s;
const QString longWaitNotice
        = u"This can take a little longer. We'll update this when it's done."_s;

// Builds pending deletions that differ in their status alone, so comparing two of them compares
// their statuses.
PendingDeletion deletion(const QString &status)
{
    return {.status = status, .blockedCode = {}, .requestedAt = {}, .canCancel = true, .error = {}};
}

// Pauses that end only when the test ends them; a cancelled token ends one at once.
class ManualWaits
{
public:
    // The returned function only forwards to the member coroutine. Were the lambda itself a
    // coroutine, its capture would live in the lambda object and not in the coroutine's frame, and
    // would dangle if that object went during a pause. It holds a plain pointer to this object,
    // which must stay in place for as long as a store can call it.
    AccountDeletionStore::Wait wait()
    {
        return [this](std::chrono::milliseconds duration, Async::CancellationToken token) {
            return pause(duration, std::move(token));
        };
    }

    int waiting() const { return int(m_pauses.size()); }
    std::chrono::milliseconds lastDuration() const { return m_lastDuration; }

    void endOldest()
    {
        ASSERT_FALSE(m_pauses.empty());
        // The copy keeps the pause alive once the list lets go of it. The pause leaves the list
        // before its gate opens, because the resumed store may at once begin its next pause and
        // add to the same list.
        const auto pause = m_pauses.front();
        m_pauses.erase(m_pauses.begin());
        pause->gate.open();
    }

private:
    // Shared by the list, the waiting coroutine and the cancel callback; whichever lets go last
    // frees it.
    struct Pause
    {
        TestSupport::Gate gate;
        bool cancelled = false;
    };

    QCoro::Task<> pause(std::chrono::milliseconds duration, Async::CancellationToken token)
    {
        // A token cancelled beforehand throws here, before anything is recorded, so waiting() and
        // lastDuration() tell of pauses that really began.
        token.throwIfCancelled();
        m_lastDuration = duration;
        const auto pause = std::make_shared<Pause>();
        m_pauses.push_back(pause);
        const auto registration = token.onCancel([this, pause] {
            // The flag is set before the gate opens, since opening can resume the coroutine, which
            // reads the flag next. A cancelled pause also leaves the list, so endOldest() can't
            // pick it.
            pause->cancelled = true;
            std::erase(m_pauses, pause);
            pause->gate.open();
        });
        co_await pause->gate;
        // Both endings come through the same gate. The flag tells a cancelled pause, which ends in
        // an exception, from one the test let run out.
        if (pause->cancelled)
            throw Async::Cancelled();
    }

    std::vector<std::shared_ptr<Pause>> m_pauses;
    std::chrono::milliseconds m_lastDuration {0};
};

// The shared store over a hand-answered service and hand-ended pauses; what it announces is
// collected in order.
class AccountDeletionStoreTest : public ::testing::Test
{
protected:
    AccountDeletionStoreTest()
    {
        // The sign-out tests need the store to be shared, as clearForSignOut() is static and is
        // given no store.
        AccountDeletionStore::setShared(m_store);
        QObject::connect(m_store.get(), &AccountDeletionStore::announcement, m_store.get(),
                         [this](const QString &text) { m_announced << text; });
    }
    // Before the pauses and the count the store reaches, which go with the test: its end cancels
    // the pause under way.
    ~AccountDeletionStoreTest() override { AccountDeletionStore::setShared({}); }

    // A pending deletion in place through a refresh, with no announcement left over.
    void holdPending(const QString &status)
    {
        // The request goes out as soon as refresh() is called, so the newest index is its own.
        auto refreshing = m_store->refresh();
        m_service->statuses.answer(m_service->statuses.count() - 1, deletion(status));
        ASSERT_TRUE(refreshing.isReady());
        m_announced.clear();
    }

    // Ends the pause under way and answers the poll that follows it.
    void poll(const std::optional<std::optional<PendingDeletion>> &answer)
    {
        // Ending the pause makes the store send its next status request before this call returns,
        // so the newest index is that poll's. The answer has two layers: an empty outer value
        // fails the request, while a filled outer value with an empty inner one is a good answer
        // saying that no deletion is pending.
        m_waits.endOldest();
        const int index = m_service->statuses.count() - 1;
        if (answer)
            m_service->statuses.answer(index, *answer);
        else
            m_service->statuses.fail(index);
    }

    std::shared_ptr<FakeDeletionService> m_service = std::make_shared<FakeDeletionService>();
    ManualWaits m_waits;
    int m_deletedRuns = 0;
    // Declared after the service, the pauses and the count, because its initialiser uses them and
    // its callbacks point at them. Members are destroyed in reverse order, so this reference is
    // dropped before they go.
    std::shared_ptr<AccountDeletionStore> m_store
            = std::make_shared<AccountDeletionStore>(AccountDeletionStore::Dependencies {
                    m_service, [this] { ++m_deletedRuns; }, m_waits.wait()});
    QStringList m_announced;
};

// Runs one request per row and checks where its answer lands. A refusal whose flag is true waits
// for the cash-out to be confirmed; one whose flag is false becomes the message of a plain request
// or the cash-out error of a cash-out request.
TEST_F(AccountDeletionStoreTest, DeletionAnswersLandInTheTextsOfTheirRequest)
{
    const DeletionRefusal cashOutRefusal {u"Your investments must be sold first."_s,
                                          u"cash_out_required"_s, true};
    const DeletionRefusal plainRefusal {u"You owe us a repayment."_s, u"advance_owing"_s, false};
    enum class Request { plain, cashOut };
    const struct
    {
        const char *name;
        Request request;
        std::optional<DeletionOutcome> answer; // none: the request fails
        std::optional<DeletionRefusal> cashOutToConfirm;
        std::optional<QString> message;
        std::optional<QString> cashOutError;
        // A cash-out error is announced as well as set, while the message of a plain request is
        // set in silence.
        QStringList announced;
        // A refusal that confirming can't resolve is followed by a status request; a failed
        // request isn't.
        bool refreshes;
    } cases[] {
            {"plain, cash-out required",
             Request::plain,
             DeletionOutcome {cashOutRefusal},
             cashOutRefusal,
             {},
             {},
             {},
             false},
            {"cash-out, cash-out required again",
             Request::cashOut,
             DeletionOutcome {cashOutRefusal},
             cashOutRefusal,
             {},
             {},
             {},
             false},
            {"plain, refused",
             Request::plain,
             DeletionOutcome {plainRefusal},
             {},
             plainRefusal.error,
             {},
             {},
             true},
            {"cash-out, refused",
             Request::cashOut,
             DeletionOutcome {plainRefusal},
             {},
             {},
             plainRefusal.error,
             {plainRefusal.error},
             true},
            {"plain, failed", Request::plain, std::nullopt, {}, deletionFailed, {}, {}, false},
            {"cash-out, failed",
             Request::cashOut,
             std::nullopt,
             {},
             {},
             deletionFailed,
             {deletionFailed},
             false},
            {"plain, under way",
             Request::plain,
             DeletionOutcome {deletion(u"scheduled"_s)},
             {},
             {},
             {},
             {u"Your account is being deleted"_s},
             false},
    };
    for (const auto &step : cases) {
        SCOPED_TRACE(step.name);
        // New objects for each row put the request indexes back to 0 and leave no text from the
        // row before. The fixture's m_announced listens to the store made at construction, so
        // these stores get a spy of their own.
        m_service = std::make_shared<FakeDeletionService>();
        m_store = std::make_shared<AccountDeletionStore>(AccountDeletionStore::Dependencies {
                m_service, [this] { ++m_deletedRuns; }, m_waits.wait()});
        QSignalSpy announcements(m_store.get(), &AccountDeletionStore::announcement);
        auto &requests = step.request == Request::plain ? m_service->deletions
                                                        : m_service->cashOutDeletions;

        auto deleting = step.request == Request::plain ? m_store->deleteAccount()
                                                       : m_store->deleteWithCashOut();
        EXPECT_TRUE(m_store->isWorking());
        if (step.answer)
            requests.answer(0, *step.answer);
        else
            requests.fail(0);

        EXPECT_EQ(m_store->cashOutToConfirm(), step.cashOutToConfirm);
        EXPECT_EQ(m_store->message(), step.message);
        EXPECT_EQ(m_store->cashOutError(), step.cashOutError);
        QStringList announced;
        for (const auto &arguments : announcements)
            announced << arguments.at(0).toString();
        EXPECT_EQ(announced, step.announced);
        EXPECT_EQ(m_service->statuses.count(), step.refreshes ? 1 : 0);
        if (step.refreshes) {
            EXPECT_TRUE(m_store->isWorking()) << "busy until the refresh has answered";
            // Saying that nothing is pending lets the refresh end, and with it the deletion call
            // that is waiting for it.
            m_service->statuses.answer(0, std::nullopt);
        }
        EXPECT_TRUE(deleting.isReady());
        EXPECT_FALSE(m_store->isWorking());
    }
    // No row holds a Deleted answer, so the callback for a deleted account must not have run.
    EXPECT_EQ(m_deletedRuns, 0);
}

TEST_F(AccountDeletionStoreTest, ADeletedAccountHandsOverAndLeavesNoConfirmationBehind)
{
    auto asking = m_store->deleteAccount();
    // The code differs from the one in the table above and a confirmation is still asked for,
    // since the flag decides.
    m_service->deletions.answer(0, {DeletionRefusal {u"Sell first."_s, u"c"_s, true}});
    ASSERT_TRUE(m_store->isCashOutAwaitingConfirmation());

    m_store->dismissCashOut();
    EXPECT_FALSE(m_store->isCashOutAwaitingConfirmation()) << "dismissed while idle";
    // Asking again brings the confirmation back. This is request 1 of the plain list; the cash-out
    // request below is number 0 of its own list.
    auto confirming = m_store->deleteAccount();
    m_service->deletions.answer(1, {DeletionRefusal {u"Sell first."_s, u"c"_s, true}});
    auto deleting = m_store->deleteWithCashOut();
    m_store->dismissCashOut();
    EXPECT_TRUE(m_store->isCashOutAwaitingConfirmation()) << "the running request decides";

    m_service->cashOutDeletions.answer(0, {DeletionOutcome::Deleted {}});

    EXPECT_EQ(m_deletedRuns, 1);
    EXPECT_FALSE(m_store->isCashOutAwaitingConfirmation());
    EXPECT_FALSE(m_store->isWorking());
}

// Hiding the screen leaves the running check alive but ends it after six polls. holdPending()
// sends status request 0 and the polls are requests 1 to 6, hence the count of 7.
TEST_F(AccountDeletionStoreTest, AHiddenCancellationIsPolledSixTimesThenResumedWhenShown)
{
    holdPending(u"cancelling"_s);
    m_store->setScreenVisible(true);
    m_store->setScreenVisible(false);
    ASSERT_EQ(m_waits.waiting(), 1);
    EXPECT_EQ(m_waits.lastDuration(), AccountDeletionStore::pollInterval);

    using Answer = std::optional<std::optional<PendingDeletion>>;
    // Polls 1, 3 and 5 answer that the cancellation still runs, while 2 and 4 fail. A failed poll
    // counts towards the six and doesn't end the check.
    for (int polls = 1; polls <= 5; ++polls)
        poll(polls % 2 ? Answer(deletion(u"cancelling"_s)) : Answer());
    EXPECT_EQ(m_store->cancelNotice(), std::nullopt);
    poll(std::nullopt);

    EXPECT_EQ(m_store->cancelNotice(), longWaitNotice) << "set even though the sixth poll failed";
    EXPECT_EQ(m_announced, QStringList {longWaitNotice});
    EXPECT_EQ(m_waits.waiting(), 0) << "the check stopped after its sixth poll";
    EXPECT_EQ(m_service->statuses.count(), 7);

    // The hidden check has ended, so showing the screen starts a new one that counts from zero. Of
    // the seven polls below, the sixth announces the notice a second time and the seventh shows
    // that the check goes on past it.
    m_store->setScreenVisible(true);
    m_store->setScreenVisible(true);
    EXPECT_EQ(m_waits.waiting(), 1) << "one new check, not two";
    for (int polls = 1; polls <= 7; ++polls)
        poll(deletion(u"cancelling"_s));
    EXPECT_EQ(m_waits.waiting(), 1) << "a visible screen keeps the check going";
    EXPECT_EQ(m_announced, (QStringList {longWaitNotice, longWaitNotice}));
}

TEST_F(AccountDeletionStoreTest, APollEndsTheCheckWhenTheCancellationSettles)
{
    const struct
    {
        const char *name;
        std::optional<PendingDeletion> answer;
        std::optional<QString> message;
        QStringList announced;
    } cases[] {
            {"cancelled", std::nullopt, cancelledText, {cancelledText}},
            {"deleting again", deletion(u"scheduled"_s), std::nullopt, {}},
    };
    for (const auto &step : cases) {
        SCOPED_TRACE(step.name);
        // Both rows use one store, and the first leaves its cancelled text behind, which the
        // second would otherwise find.
        m_store->setMessage(std::nullopt);
        holdPending(u"cancelling"_s);
        m_store->setScreenVisible(true);
        // Six polls bring up the long-wait notice, so that the seventh can be seen to remove it.
        for (int polls = 1; polls <= 6; ++polls)
            poll(deletion(u"cancelling"_s));
        ASSERT_EQ(m_store->cancelNotice(), longWaitNotice);
        m_announced.clear();

        // Building the outer value in place marks the poll as answered even when the row's answer
        // is empty, which then means that nothing is pending and not that the poll failed.
        poll(std::optional<std::optional<PendingDeletion>>(std::in_place, step.answer));

        EXPECT_EQ(m_store->pending(), step.answer);
        EXPECT_EQ(m_store->cancelNotice(), std::nullopt);
        EXPECT_EQ(m_store->message(), step.message);
        EXPECT_EQ(m_announced, step.announced);
        EXPECT_EQ(m_waits.waiting(), 0);
        // Hidden again, so that showing the screen in the next row is a change.
        m_store->setScreenVisible(false);
    }
}

// Stopping the check drops a status answer that is still out, as the next test shows. The answer
// to a cancellation reports on the user's own request and lands all the same.
TEST_F(AccountDeletionStoreTest, CancellationAnswersLandWhateverTheGenerationSays)
{
    holdPending(u"scheduled"_s);
    auto cancelling = m_store->cancelDeletion();
    m_store->stopCancelCheck();
    m_service->cancellations.answer(0, {CancelDeletionOutcome::Cancelled {}});

    EXPECT_EQ(m_store->pending(), std::nullopt);
    EXPECT_EQ(m_store->message(), cancelledText);
    EXPECT_EQ(m_announced, QStringList {cancelledText}) << "spoken once";
    EXPECT_FALSE(m_store->isWorking());

    auto failing = m_store->cancelDeletion();
    m_service->cancellations.fail(1);
    EXPECT_EQ(m_store->message(), u"Couldn't cancel the deletion. Try again."_s);

    auto starting = m_store->cancelDeletion();
    m_service->cancellations.answer(2, {deletion(u"cancelling"_s)});
    EXPECT_EQ(m_announced.last(), u"Cancelling"_s);
    EXPECT_TRUE(m_store->isWorking()) << "a refresh follows";
    // Index 0 was holdPending()'s, so this is the first status request since then: neither the
    // finished nor the failed cancellation asked for one.
    m_service->statuses.answer(1, deletion(u"cancelling"_s));
    EXPECT_FALSE(m_store->isWorking());
}

// The request began before the stop, so its answer counts as out of date: nothing is set and
// nothing is spoken.
TEST_F(AccountDeletionStoreTest, AStatusAnswerOvertakenByAStopIsDropped)
{
    auto refreshing = m_store->refresh();
    m_store->stopCancelCheck();
    m_service->statuses.answer(0, deletion(u"scheduled"_s));

    EXPECT_EQ(m_store->pending(), std::nullopt);
    EXPECT_TRUE(m_announced.isEmpty());
}

// Every answer about the previous user's account that arrives after a sign-out, before or after
// the store's reset has run, changes nothing in the next session.
class AccountDeletionSignOutTest
    : public AccountDeletionStoreTest
    , public ::testing::WithParamInterface<bool>
{
protected:
    // clearForSignOut() leaves the reset to the event loop. Running the loop here puts the reset
    // ahead of the late answers; otherwise they arrive first, and the reset runs at the
    // processEvents() that follows them in the test.
    void signOut()
    {
        AccountDeletionStore::clearForSignOut();
        if (resetRunsFirst())
            QCoreApplication::processEvents();
    }
    bool resetRunsFirst() const { return GetParam(); }
};

TEST_P(AccountDeletionSignOutTest, AStatusAnswerAppliesNothing)
{
    // Shown first, so that the cancellation starts a check as soon as it is in place.
    m_store->setScreenVisible(true);
    holdPending(u"cancelling"_s);
    m_waits.endOldest();
    auto refreshing = m_store->refresh();
    // Request 0 was holdPending()'s, 1 is the poll and 2 is the refresh.
    ASSERT_EQ(m_service->statuses.count(), 3) << "a poll and a refresh are out";

    // Set up once the deletion is in place, so the one change it counts is the reset taking that
    // deletion away.
    QSignalSpy changes(m_store.get(), &AccountDeletionStore::pendingChanged);

    signOut();
    m_service->statuses.answer(1, std::nullopt);
    m_service->statuses.answer(2, deletion(u"scheduled"_s));
    QCoreApplication::processEvents();

    EXPECT_EQ(m_store->pending(), std::nullopt);
    EXPECT_EQ(changes.count(), 1) << "only the reset changed it";
    EXPECT_TRUE(m_announced.isEmpty());
    EXPECT_EQ(m_waits.waiting(), 0) << "no check runs for the next user";
    // The reset clears what belongs to the account and leaves the screen's visibility as it was.
    EXPECT_TRUE(m_store->isScreenVisible());
}

TEST_P(AccountDeletionSignOutTest, RunningRequestsLeaveTheNextSessionAlone)
{
    auto cancelling = m_store->cancelDeletion();
    auto deleting = m_store->deleteWithCashOut();

    signOut();
    // Without the sign-out, the first answer would run the deleted-account callback and the second
    // would announce the cancelling and ask for the status, as the tests above show. Here neither
    // happens, so the status count stays at 0.
    m_service->cashOutDeletions.answer(0, {DeletionOutcome::Deleted {}});
    m_service->cancellations.answer(0, {deletion(u"cancelling"_s)});
    QCoreApplication::processEvents();

    EXPECT_EQ(m_deletedRuns, 0);
    EXPECT_EQ(m_store->pending(), std::nullopt);
    EXPECT_EQ(m_store->cashOutError(), std::nullopt);
    EXPECT_EQ(m_store->message(), std::nullopt);
    EXPECT_TRUE(m_announced.isEmpty());
    EXPECT_FALSE(m_store->isWorking());
    EXPECT_EQ(m_waits.waiting(), 0);
    EXPECT_EQ(m_service->statuses.count(), 0);
}

// With false the answers come ahead of the reset, with true they come after it.
INSTANTIATE_TEST_SUITE_P(ResetBeforeOrAfterTheAnswers, AccountDeletionSignOutTest,
                         ::testing::Bool());

} // namespace

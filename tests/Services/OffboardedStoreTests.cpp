/*
 * Drives a store that decides, from the list of bank connections, whether to show an offboarded
 * notice. An empty list makes the store ask the fake service a question unless it remembers an
 * answer without a notice, a list with a connection clears the notice without asking, and a
 * missing list changes nothing. The fake holds its answers back, so a test can start an
 * evaluation, do something in between, then answer by index and run the task to its end. This puts
 * late, overlapping and stale answers under the test's control. Analytics signals from the store
 * collect in the fixture.
 */
#include "Services/OffboardedStore.h"

#include "Services/OffboardedServicing.h"
#include "Services/PendingAnswers.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using TestSupport::runTask;

namespace {

// Calls to either method wait in their own queue until a test answers or fails them by index,
// counted from 0 in the order of the calls.
class FakeOffboardedService : public OffboardedServicing
{
public:
    QCoro::Task<OffboardedResponse> fetchOffboarded(Async::CancellationToken token) override
    {
        return notices.next(std::move(token));
    }
    QCoro::Task<PaginatedResponse<BankConnection>>
    fetchConnections(Async::CancellationToken token) override
    {
        return connections.next(std::move(token));
    }

    TestSupport::PendingAnswers<OffboardedResponse> notices;
    TestSupport::PendingAnswers<PaginatedResponse<BankConnection>> connections;
};

const OffboardedNotice inactiveNotice {OffboardedReason::inactive, u"2026-11-30T02:00:00Z"_s};

BankConnection offboardedConnection(BankConnectionStatus status)
{
    return {u"conn-1"_s, u"Harbour Bank"_s, status, std::nullopt, false};
}

class OffboardedStoreTest : public ::testing::Test
{
protected:
    // Evaluates an empty connection list, answering the question it sends with the notice.
    void evaluateEmptyListAnswering(const std::optional<OffboardedNotice> &notice)
    {
        const int questionsBefore = m_service->notices.count();
        auto evaluating
                = m_store->evaluate(QList<BankConnection> {}, Async::CancellationToken::never());
        // A QCoro task runs on its own up to its first suspension, so the question is out before
        // `runTask`. Without a new question there would be nothing to answer at this index, so the
        // check has to come first.
        ASSERT_EQ(m_service->notices.count(), questionsBefore + 1);
        m_service->notices.answer(questionsBefore, {notice});
        runTask(std::move(evaluating));
    }

    QStringList sentEvents() const
    {
        QStringList names;
        for (const AnalyticsSignal &signal : m_signals) {
            EXPECT_EQ(signal.parameters, (QMap<QString, QString> {{u"reason"_s, u"inactive"_s}}));
            names.append(signal.event.name());
        }
        return names;
    }

    // The store's initializer uses the service and its callback fills the signals, so both are
    // declared before the store and are destroyed after the fixture lets go of it.
    std::shared_ptr<FakeOffboardedService> m_service = std::make_shared<FakeOffboardedService>();
    QList<AnalyticsSignal> m_signals;
    std::shared_ptr<OffboardedStore> m_store = OffboardedStore::create(
            m_service, [this](const AnalyticsSignal &signal) { m_signals.append(signal); });
};

TEST_F(OffboardedStoreTest, AnEmptyListAsksAndShowsTheNotice)
{
    QSignalSpy changes(m_store.get(), &OffboardedStore::noticeChanged);
    evaluateEmptyListAnswering(inactiveNotice);
    EXPECT_EQ(m_store->notice(), inactiveNotice);
    EXPECT_TRUE(m_store->hasNotice());
    EXPECT_FALSE(m_store->answeredNoneForEmptyList());

    evaluateEmptyListAnswering(inactiveNotice);
    EXPECT_EQ(m_service->notices.count(), 2)
            << "with a notice shown, the next empty list asks again";
    EXPECT_EQ(changes.count(), 1) << "the same notice again is no change";
}

TEST_F(OffboardedStoreTest, AfterAnAnswerWithoutANoticeEmptyListsAskNoMoreUntilAConnectionResets)
{
    evaluateEmptyListAnswering(std::nullopt);
    EXPECT_TRUE(m_store->answeredNoneForEmptyList());

    // No answer is prepared for these two: the store has to settle them from the answer it
    // remembers. The count of 1 below is the question from the start of the test.
    runTask(m_store->evaluate(QList<BankConnection> {}, Async::CancellationToken::never()));
    runTask(m_store->evaluate(QList<BankConnection> {}, Async::CancellationToken::never()));
    EXPECT_EQ(m_service->notices.count(), 1);

    runTask(m_store->evaluate(
            QList<BankConnection> {offboardedConnection(BankConnectionStatus::connected)},
            Async::CancellationToken::never()));
    EXPECT_FALSE(m_store->answeredNoneForEmptyList());
    evaluateEmptyListAnswering(inactiveNotice);
    EXPECT_TRUE(m_store->hasNotice());
}

TEST_F(OffboardedStoreTest, AnyConnectionWhateverItsStatusClearsTheNoticeWithoutAsking)
{
    // Rounds start by bringing the notice back, because the connection of the round before cleared
    // it.
    for (const BankConnectionStatus status :
         {BankConnectionStatus::expired, BankConnectionStatus::disconnected,
          BankConnectionStatus::error, BankConnectionStatus::connecting}) {
        SCOPED_TRACE(status.rawValue().toStdString());
        evaluateEmptyListAnswering(inactiveNotice);
        const int questions = m_service->notices.count();
        runTask(m_store->evaluate(QList<BankConnection> {offboardedConnection(status)},
                                  Async::CancellationToken::never()));
        EXPECT_FALSE(m_store->hasNotice());
        EXPECT_EQ(m_service->notices.count(), questions);
    }
}

TEST_F(OffboardedStoreTest, AFailedListChangesNothingAndKeepsTheOutstandingQuestion)
{
    evaluateEmptyListAnswering(inactiveNotice);
    auto outstanding
            = m_store->evaluate(QList<BankConnection> {}, Async::CancellationToken::never());
    const qint64 question = m_store->latestQuestion();

    // `std::nullopt` stands for a list that failed to load, unlike an empty list, which says there
    // are no connections. It must not count as a newer question, or the answer still under way
    // would be dropped.
    runTask(m_store->evaluate(std::nullopt, Async::CancellationToken::never()));
    EXPECT_EQ(m_store->latestQuestion(), question);
    EXPECT_EQ(m_store->notice(), inactiveNotice);

    m_service->notices.answer(1, {std::nullopt});
    runTask(std::move(outstanding));
    EXPECT_FALSE(m_store->hasNotice()) << "the outstanding answer still applies";
    EXPECT_TRUE(m_store->answeredNoneForEmptyList());
}

TEST_F(OffboardedStoreTest, ALateAnswerDoesNotBringTheNoticeBack)
{
    struct Case
    {
        const char *name;
        std::function<void(OffboardedStore &)> inBetween;
    };
    const Case cases[] {
            {"a list with a connection",
             [](OffboardedStore &store) {
                 runTask(store.evaluate(QList<BankConnection> {offboardedConnection(
                                                BankConnectionStatus::connected)},
                                        Async::CancellationToken::never()));
             }},
            {"a reset",
             [](OffboardedStore &store) {
                 store.reset();
             }},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        const int question = m_service->notices.count();
        auto evaluating
                = m_store->evaluate(QList<BankConnection> {}, Async::CancellationToken::never());
        // Has to happen between question and answer: the answer then belongs to a state the store
        // has left, and its notice must not show.
        row.inBetween(*m_store);
        m_service->notices.answer(question, {inactiveNotice});
        runTask(std::move(evaluating));
        EXPECT_FALSE(m_store->hasNotice());
    }
}

TEST_F(OffboardedStoreTest, OfTwoOverlappingQuestionsOnlyTheLaterAnswerApplies)
{
    auto first = m_store->evaluate(QList<BankConnection> {}, Async::CancellationToken::never());
    auto second = m_store->evaluate(QList<BankConnection> {}, Async::CancellationToken::never());
    // Answers arrive in reverse: the newer question, index 1, gets the notice first, then the
    // older one gets none. Applying the older answer would clear the notice and also stop later
    // empty lists from asking.
    m_service->notices.answer(1, {inactiveNotice});
    m_service->notices.answer(0, {std::nullopt});
    runTask(std::move(first));
    runTask(std::move(second));
    EXPECT_EQ(m_store->notice(), inactiveNotice);
    EXPECT_FALSE(m_store->answeredNoneForEmptyList());
}

TEST_F(OffboardedStoreTest, AFailedQuestionChangesNothing)
{
    evaluateEmptyListAnswering(inactiveNotice);
    auto evaluating
            = m_store->evaluate(QList<BankConnection> {}, Async::CancellationToken::never());
    m_service->notices.fail(1);
    // The failure stays inside the store: `runTask` returns normally here, and the notice from
    // before is kept.
    runTask(std::move(evaluating));
    EXPECT_EQ(m_store->notice(), inactiveNotice);
}

TEST_F(OffboardedStoreTest, RefreshEvaluatesTheFirstPageOfConnections)
{
    evaluateEmptyListAnswering(inactiveNotice);

    auto failing = m_store->refresh();
    m_service->connections.fail(0);
    runTask(std::move(failing));
    EXPECT_TRUE(m_store->hasNotice()) << "a failed list is no list";
    // The failed fetch counts as a missing list, not an empty one, so no question follows and the
    // count stays at 1.
    EXPECT_EQ(m_service->notices.count(), 1);

    auto refreshing = m_store->refresh();
    m_service->connections.answer(1,
                                  {1,
                                   u"https://api.pelfin.example/bank/connections/?page=2"_s,
                                   std::nullopt,
                                   {offboardedConnection(BankConnectionStatus::connected)}});
    runTask(std::move(refreshing));
    EXPECT_FALSE(m_store->hasNotice());
}

TEST_F(OffboardedStoreTest, TheViewedEventIsSentOncePerNoticeUntilAReset)
{
    m_store->noteNoticeShown();
    m_store->noteReconnectTapped();
    EXPECT_TRUE(m_signals.isEmpty()) << "nothing is sent without a notice";

    evaluateEmptyListAnswering(inactiveNotice);
    m_store->noteNoticeShown();
    m_store->noteNoticeShown();
    EXPECT_EQ(m_store->reportedReason(), OffboardedReason::inactive);
    // The same notice given again does not count as a new one, so showing it adds no second event.
    // The reset below makes the store forget what it reported.
    evaluateEmptyListAnswering(inactiveNotice);
    m_store->noteNoticeShown();
    EXPECT_EQ(sentEvents(), QStringList {u"offboarded_state_viewed"_s});

    m_store->reset();
    evaluateEmptyListAnswering(inactiveNotice);
    m_store->noteNoticeShown();
    EXPECT_EQ(sentEvents(),
              (QStringList {u"offboarded_state_viewed"_s, u"offboarded_state_viewed"_s}));
}

TEST_F(OffboardedStoreTest, EveryReconnectPressIsSent)
{
    evaluateEmptyListAnswering(inactiveNotice);
    for (int press = 0; press < 3; ++press)
        m_store->noteReconnectTapped();
    EXPECT_EQ(sentEvents(), QStringList(3, u"offboarded_reconnect_tapped"_s));
}

TEST_F(OffboardedStoreTest, SignOutResetsTheSharedStoreAndDropsTheQuestionBeforeIt)
{
    // The sign-out call takes no store, so it reaches this one through the shared slot.
    OffboardedStore::setShared(m_store);
    evaluateEmptyListAnswering(inactiveNotice);
    auto outstanding
            = m_store->evaluate(QList<BankConnection> {}, Async::CancellationToken::never());

    OffboardedStore::clearForSignOut();
    EXPECT_FALSE(m_store->hasNotice());

    // Answers with a notice on purpose: were the old question still valid, the notice would come
    // back after the sign-out.
    m_service->notices.answer(1, {inactiveNotice});
    runTask(std::move(outstanding));
    EXPECT_FALSE(m_store->hasNotice()) << "the question before the sign-out is stale";
}

} // namespace

/*
 * Tests the purchase list of one shared budget: loading pages, unlinking the user's own purchases,
 * finding the user's transaction behind a row, and the row texts. Two fakes hold requests open,
 * one for the shared budget and one for the user's own transactions, and a test answers them by
 * index in the order it wants. The pause before a retry is a held request as well, so no test
 * waits for a clock. Tasks send their request when called, which is why tests count requests
 * before running a task to its end.
 */
#include "ViewModels/SharedBudgets/SharedBudgetTransactionsViewModel.h"

#include "Models/SharedBudgetMessage.h"
#include "Models/TransactionChanges.h"
#include "Services/FilteredTransactionsServicing.h"
#include "Shared/AppTranslator.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/FrameAtEveryWake.h"
#include "TestSupport/LoopPasses.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/SharedBudgets/FakeSharedBudgetService.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using TestSupport::runTask;

namespace SharedBudgetTransactionsViewModelTests {

// Records the filters of each search and leaves the search open until a test answers it.
class PendingOwnTransactions final : public FilteredTransactionsServicing
{
public:
    QCoro::Task<PaginatedResponse<Transaction>>
    fetchFilteredTransactions(TransactionFilters filters, bool, int, int,
                              Async::CancellationToken token) override
    {
        // Each call adds one entry here and one pending answer, so the same index names a search
        // in both.
        asked << filters;
        return answers.next(std::move(token));
    }
    TestSupport::PendingAnswers<PaginatedResponse<Transaction>> answers;
    QList<TransactionFilters> asked;
};

SharedBudgetTransaction purchase(const QString &id, bool isMine = true,
                                 std::optional<QString> refundOf = std::nullopt)
{
    SharedBudgetTransaction row;
    row.id = id;
    row.isMine = isMine;
    row.date = u"2026-03-10"_s;
    row.amount = u"12.50"_s;
    // The refund flag is derived from refundOf, so a row made here cannot be a refund without
    // saying of what.
    row.isRefund = refundOf.has_value();
    row.refundOf = std::move(refundOf);
    return row;
}

// The count is the total the service reports and need not match the number of rows passed in.
SharedBudgetTransactionPage purchasePage(const QList<SharedBudgetTransaction> &rows, int count,
                                         std::optional<int> nextOffset)
{
    return {.currency = u"EUR"_s,
            .periodStart = u"2026-03-01"_s,
            .periodEnd = u"2026-03-31"_s,
            .count = count,
            .nextOffset = nextOffset,
            .transactions = rows};
}

QStringList purchaseIDs(const QList<SharedBudgetTransaction> &rows)
{
    QStringList ids;
    for (const SharedBudgetTransaction &row : rows)
        ids << row.id;
    return ids;
}

class SharedBudgetTransactionsTest : public ::testing::Test
{
protected:
    void TearDown() override
    {
        m_service->failUnanswered();
        m_own->answers.failUnanswered();
    }

    // Runs a whole first load. It answers the newest request, not index 0, so that a test can call
    // it again after other pages were asked for.
    void loadFirst(const SharedBudgetTransactionPage &page)
    {
        auto loading = m_model.load(u"2026-03-01"_s);
        m_service->pages.answer(m_service->pages.count() - 1, page);
        runTask(std::move(loading));
    }

    std::shared_ptr<FakeSharedBudgetService> m_service
            = std::make_shared<FakeSharedBudgetService>();
    std::shared_ptr<PendingOwnTransactions> m_own = std::make_shared<PendingOwnTransactions>();
    std::shared_ptr<TransactionChanges> m_changes = std::make_shared<TransactionChanges>();
    // Declared after the service, the own transactions and the changes because it is built from
    // them, and before the tester, which needs its row model. Members are destroyed in reverse, so
    // the tester goes before the model it watches.
    SharedBudgetTransactionsViewModel m_model {
            u"b1"_s,
            m_service,
            m_own,
            m_changes,
            QTimeZone::utc(),
            [service = m_service](std::chrono::milliseconds pause, Async::CancellationToken token) {
                // Hands the pause to the fake, where a test ends it by answering waits.
                return service->wait(pause, std::move(token));
            }};
    QAbstractItemModelTester m_tester {m_model.rowsModel(),
                                       QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(SharedBudgetTransactionsTest, OnlyTheNewestLoadAppliesAndFurtherPagesAddOnlyNewPurchases)
{
    auto older = m_model.load(u"2026-03-01"_s);
    EXPECT_TRUE(m_model.isLoading());
    auto newer = m_model.load(u"2026-03-01"_s);
    // The newer load is answered first, so the older answer arrives late and must not replace a
    // and b.
    m_service->pages.answer(1, purchasePage({purchase(u"a"_s), purchase(u"b"_s)}, 4, 2));
    runTask(std::move(newer));
    EXPECT_FALSE(m_model.isLoading());
    m_service->pages.answer(0, purchasePage({purchase(u"old"_s)}, 1, std::nullopt));
    runTask(std::move(older));
    EXPECT_EQ(purchaseIDs(m_model.rows()), (QStringList {u"a"_s, u"b"_s}));

    auto more = m_model.loadMore();
    // This call ends by itself although nothing is answered, because a further page is already on
    // its way.
    runTask(m_model.loadMore());
    EXPECT_EQ(m_service->pages.count(), 3) << "one further page at a time";
    // Row b is already shown and is dropped, but both c rows stay, as only rows shown before this
    // page are compared. That makes four rows, while the count of 5 and the offset of 4 are taken
    // from the page as sent.
    m_service->pages.answer(
            2, purchasePage({purchase(u"b"_s), purchase(u"c"_s), purchase(u"c"_s)}, 5, 4));
    runTask(std::move(more));
    EXPECT_EQ(purchaseIDs(m_model.rows()), (QStringList {u"a"_s, u"b"_s, u"c"_s, u"c"_s}));
    EXPECT_EQ(m_model.rowsModel()->count(), 4);
    EXPECT_EQ(m_model.count(), 5);
    EXPECT_EQ(m_model.nextOffset(), 4);

    auto reload = m_model.load(u"2026-03-01"_s);
    EXPECT_FALSE(m_model.isLoading()) << "a reload keeps the rows shown";
    EXPECT_EQ(m_model.rows().size(), 4);
    m_service->failUnanswered();
    runTask(std::move(reload));
}

// The first page's rows are labelled as it lands: never in a pass that draws a frame.
TEST_F(SharedBudgetTransactionsTest, TheFirstPageLandsInAPassOfItsOwn)
{
    TestSupport::FrameAtEveryWake frames;
    auto loading = m_model.load(u"2026-03-01"_s);
    m_service->pages.answer(0, purchasePage({purchase(u"a"_s)}, 1, std::nullopt));
    // The answer is already in, but as long as frames keep being drawn the page is held back, even
    // over 100 passes. Once the frames stop it lands.
    ASSERT_TRUE(TestSupport::runPasses(100));
    EXPECT_TRUE(m_model.rows().isEmpty()) << "landed in a pass that drew a frame";
    EXPECT_TRUE(m_model.isLoading());

    frames.stop();
    runTask(std::move(loading));
    EXPECT_EQ(purchaseIDs(m_model.rows()), QStringList {u"a"_s});
    EXPECT_FALSE(m_model.isLoading());
}

TEST_F(SharedBudgetTransactionsTest, AnUnavailableBudgetEmptiesTheListWithoutAnError)
{
    struct Case
    {
        const char *name;
        int status;
        QString code;
        bool unavailable;
    };
    // The status alone does not decide: both 403 cases carry the same number, but only the one
    // asking for consent makes the budget unavailable. The other keeps the rows and shows an
    // error.
    const Case cases[] = {
            {"not found", 404, u"not_found"_s, true},
            {"consent asked for", 403, u"consent_required"_s, true},
            {"another refusal", 403, u"not_member"_s, false},
    };
    for (const Case &c : cases) {
        // All cases share one model, so this load must also bring the list back after the case
        // before emptied it.
        loadFirst(purchasePage({purchase(u"a"_s)}, 3, 1));
        auto more = m_model.loadMore();
        m_service->pages.fail(m_service->pages.count() - 1, sharedBudgetRefusal(c.status, c.code));
        runTask(std::move(more));
        EXPECT_EQ(m_model.isUnavailable(), c.unavailable) << c.name;
        EXPECT_EQ(m_model.rows().isEmpty(), c.unavailable) << c.name;
        EXPECT_EQ(m_model.error().has_value(), !c.unavailable) << c.name;
        EXPECT_TRUE(m_model.hasLoaded()) << c.name;
        EXPECT_FALSE(m_model.isLoadingMore()) << c.name;
    }
}

TEST_F(SharedBudgetTransactionsTest, UnlinkingAPurchaseTakesItsRefundsAlongAndAnnouncesOnce)
{
    loadFirst(purchasePage({purchase(u"p"_s), purchase(u"r1"_s, true, u"p"_s),
                            purchase(u"x"_s, false), purchase(u"r2"_s, true, u"p"_s)},
                           4, 2));
    // Ends without a request, since the row is not the user's own.
    runTask(m_model.unlink(purchase(u"x"_s, false)));
    EXPECT_EQ(m_service->links.count(), 0) << "another member's purchase is not the user's to take";

    auto unlinking = m_model.unlink(m_model.rows().first());
    EXPECT_EQ(m_model.unlinkingID(), u"p"_s);
    // Row r1 is the user's own and would qualify, but the unlink of p is still running.
    runTask(m_model.unlink(m_model.rows().at(1)));
    EXPECT_EQ(m_service->links.count(), 1) << "one unlink at a time";
    // These follow the order in which the requests come up: a busy refusal, the pause it causes,
    // then the second try. Each exists only once the one before it has been answered.
    m_service->links.fail(0, sharedBudgetRefusal(409, u"transaction_busy"_s));
    m_service->waits.answer(0, {});
    m_service->links.answer(1, {.linked = false, .refundsLinked = 2});
    runTask(std::move(unlinking));

    // Removing p takes r1 and r2 along, three rows in all. The count goes from 4 to 1, and the
    // offset would go from 2 to -1 but stops at 0.
    EXPECT_EQ(purchaseIDs(m_model.rows()), QStringList {u"x"_s});
    EXPECT_EQ(m_model.count(), 1);
    EXPECT_EQ(m_model.nextOffset(), 0) << "never below 0";
    // One mark on each counter, although it took two requests and removed three rows.
    EXPECT_EQ(m_changes->sharedBudgetsStaleCount(), 1);
    EXPECT_EQ(m_changes->listsStaleCount(), 1);
    EXPECT_FALSE(m_model.unlinkingID());
}

TEST_F(SharedBudgetTransactionsTest, TheUsersOwnTransactionIsFoundByAmountThenByDatesAlone)
{
    Transaction own;
    own.id = u"p"_s;
    auto opening = m_model.ownTransaction(purchase(u"p"_s));
    ASSERT_EQ(m_own->asked.size(), 1);
    // The first search uses the amount and a window of one day on either side of the purchase: 10
    // March gives 9 to 11 March, at midnight in the model's time zone.
    EXPECT_EQ(m_own->asked[0].minAmount, u"12.50"_s);
    EXPECT_EQ(m_own->asked[0].fromDate,
              QDateTime(QDate(2026, 3, 9), QTime(0, 0), QTimeZone::utc()));
    EXPECT_EQ(m_own->asked[0].toDate, QDateTime(QDate(2026, 3, 11), QTime(0, 0), QTimeZone::utc()));
    // Finding nothing sets off a second search without the amount. The size is asserted before
    // index 1 is read, as reading past the end of the list is not allowed.
    m_own->answers.answer(0, {});
    ASSERT_EQ(m_own->asked.size(), 2);
    EXPECT_TRUE(m_own->asked[1].minAmount.isEmpty());
    m_own->answers.answer(1, {.count = 1, .next = {}, .previous = {}, .results = {own}});
    EXPECT_EQ(runTask(std::move(opening)), own);

    SharedBudgetTransaction undated = purchase(u"q"_s);
    // Not in year-month-day form, so the search gets no start date. With no amount to leave out
    // either, a single empty answer ends the look-up with the message that the transaction is
    // gone.
    undated.date = u"10/03/2026"_s;
    undated.amount.reset();
    auto missing = m_model.ownTransaction(undated);
    ASSERT_EQ(m_own->asked.size(), 3);
    EXPECT_FALSE(m_own->asked[2].fromDate);
    m_own->answers.answer(2, {});
    EXPECT_EQ(runTask(std::move(missing)), std::nullopt);
    EXPECT_EQ(m_model.error(), sharedBudgetTransactionGoneText());
    // Another member's purchase gives nothing and sends no search, so the count stays at three.
    EXPECT_EQ(runTask(m_model.ownTransaction(purchase(u"o"_s, false))), std::nullopt);
    EXPECT_EQ(m_own->asked.size(), 3);

    // The next look-up takes that message back, and one that finds leaves none.
    auto reopening = m_model.ownTransaction(purchase(u"p"_s));
    EXPECT_EQ(m_model.error(), std::nullopt);
    m_own->answers.answer(3, {.count = 1, .next = {}, .previous = {}, .results = {own}});
    EXPECT_EQ(runTask(std::move(reopening)), own);
    EXPECT_EQ(m_model.error(), std::nullopt);
}

class SharedBudgetTransactionTexts : public LanguageTest
{
protected:
    void TearDown() override
    {
        // The translator is shared by the whole process, so without the reset and refresh later
        // tests would still read Spanish.
        storeChoice(u"system"_s);
        AppTranslator::shared()->refresh();
        LanguageTest::TearDown();
    }
};

TEST_F(SharedBudgetTransactionTexts, TitlesFallBackToTheKindOfPurchaseInTheChosenLanguage)
{
    // An empty title counts as missing and falls back to the kind of purchase, but a single space
    // is kept as a title.
    EXPECT_EQ(SharedBudgetTransactionsViewModel::transactionTitle(QString(), true), u"Refund"_s);
    EXPECT_EQ(SharedBudgetTransactionsViewModel::transactionTitle(std::nullopt, false),
              u"Purchase"_s);
    EXPECT_EQ(SharedBudgetTransactionsViewModel::transactionTitle(u" "_s, false), u" "_s);
    storeChoice(u"es"_s);
    // Refreshed after the choice is stored, so that the texts below are made in the new language.
    AppTranslator::shared()->refresh();
    EXPECT_EQ(SharedBudgetTransactionsViewModel::transactionTitle(std::nullopt, true),
              u"Reembolso"_s);
    // Rows from the helper are the user's own unless told otherwise, hence the word for "you" and
    // not a name.
    EXPECT_EQ(SharedBudgetTransactionsViewModel::memberLabel(purchase(u"p"_s)), u"Tú"_s);
    EXPECT_EQ(SharedBudgetTransactionsViewModel::emptyText(),
              u"Todavía no se ha agregado ninguna compra en este periodo."_s);
}

} // namespace SharedBudgetTransactionsViewModelTests

/*
 * Checks the page for a single budget period. The verdict, its colour and the share used come from
 * the period's recorded figures, while the headline switches from the recorded spend to the sum of
 * the transactions once a complete list is in. Tests of the list script the fake's answer, build
 * the detail, call load() and wait before reading rows, state and texts. The title and day texts
 * are static functions and are checked without a model.
 */
#include "ViewModels/Budgets/BudgetPeriodDetailModel.h"

#include "Services/BankingService.h"
#include "Services/ClientOverFake.h"
#include "Services/GamificationService.h"
#include "TestSupport/OfflineClient.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/Components/Theme.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

using namespace Qt::StringLiterals;
using TestSupport::runUntil;

namespace {

constexpr auto periodDetailTransactionsPath = "user/budgets/{id}/transactions/";

// Figures are passed as text, the way the period carries them, so a case can also hand in one that
// does not parse, such as abc.
BudgetPeriod periodDetailPeriod(const QString &status, const QString &spent, const QString &limit)
{
    return {.id = u"p1"_s,
            .budgetId = u"budget-dining"_s,
            .periodStart = u"2025-03-01"_s,
            .periodEnd = u"2025-03-31"_s,
            .actualSpend = spent,
            .budgetAmount = limit,
            .xpAwarded = 0,
            .status = status};
}

CategoryBudget periodDetailBudget()
{
    CategoryBudget made;
    made.id = u"budget-dining"_s;
    made.category = u"Dining"_s;
    return made;
}

// The amount's sign and the direction are set independently, so a debit can carry a negative
// amount. transactionType and isIncome are both derived from the one flag and cannot disagree.
nlohmann::json periodDetailTransaction(const std::string &id, const std::string &amount,
                                       bool income)
{
    return {{"id", id},           {"transactionDate", "2025-03-04T10:00:00Z"},
            {"amount", amount},   {"transactionType", income ? "credit" : "debit"},
            {"isIncome", income}, {"merchantName", "Cafe"}};
}

// The count is given separately from the results so that a test can claim more transactions than
// the page holds. With a count equal to the results and no next link, the page is a whole list.
nlohmann::json periodDetailPage(const nlohmann::json &results, int count)
{
    return {{"count", count}, {"next", nullptr}, {"previous", nullptr}, {"results", results}};
}

class BudgetPeriodDetailModelTest : public ::testing::Test
{
protected:
    std::unique_ptr<BudgetPeriodDetailModel> makeDetail(const BudgetPeriod &period)
    {
        auto detail = std::make_unique<BudgetPeriodDetailModel>(
                period, periodDetailBudget(),
                BudgetTransactionsViewModel::Dependencies {
                        std::make_shared<BankingService>(),
                        std::make_shared<GamificationService>(m_over.client())});
        // Replaces the tester of the previous detail, so in a loop over cases only the latest
        // detail's rows are being checked.
        m_tester = std::make_unique<QAbstractItemModelTester>(detail->transactions()->rows());
        return detail;
    }

    TestSupport::OfflineClient m_offlineClient;
    ClientOverFake m_over;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

} // namespace

// The words follow the difference between limit and spend, and the colour follows the status. A
// period marked met with 130 spent of 100 therefore reads $30.00 over budget without being red.
TEST_F(BudgetPeriodDetailModelTest, TheVerdictFollowsTheDifferenceAndTheShareTruncates)
{
    const struct
    {
        const char *name;
        BudgetPeriod period;
        QString verdict;
        bool red;
        // The share is cut down to a whole percent and capped at 100: 99.9 of 100 gives 99%, not
        // 100%, and 130 of 100 gives 100%. With a limit of 0 something spent counts as 100%. A
        // limit that does not parse counts as 0, and with nothing spent that gives 0%.
        QString share;
    } cases[] = {
            {"over", periodDetailPeriod(u"over"_s, u"130"_s, u"100"_s), u"$30.00 over budget"_s,
             true, u"100% used"_s},
            {"under", periodDetailPeriod(u"under"_s, u"40"_s, u"100"_s), u"$60.00 under budget"_s,
             false, u"40% used"_s},
            {"spent above the limit without the status",
             periodDetailPeriod(u"met"_s, u"130"_s, u"100"_s), u"$30.00 over budget"_s, false,
             u"100% used"_s},
            {"a share just under a whole", periodDetailPeriod(u"under"_s, u"99.9"_s, u"100"_s),
             u"$0.10 under budget"_s, false, u"99% used"_s},
            {"no limit, something spent", periodDetailPeriod(u"over"_s, u"5"_s, u"0"_s),
             u"$5.00 over budget"_s, true, u"100% used"_s},
            {"a limit that does not read, nothing spent",
             periodDetailPeriod(u"met"_s, u"0"_s, u"abc"_s), u"$0.00 under budget"_s, false,
             u"0% used"_s},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        const auto detail = makeDetail(test.period);
        EXPECT_EQ(detail->verdict(), test.verdict);
        EXPECT_EQ(detail->verdictColor() == Theme::shared()->palette().systemRed, test.red);
        EXPECT_EQ(detail->shareUsed(), test.share);
    }
}

// A list that leaves transactions out, by its count or by a next page, is no measure of the
// period's spending; nor is a failed read.
TEST_F(BudgetPeriodDetailModelTest, TheHeadlineIsTheRecordedSpendUntilAWholeListHasLoaded)
{
    const nlohmann::json lunch = periodDetailTransaction("a", "20.00", false);
    // The count of 1 matches the one result, so the next link alone marks this page as incomplete.
    // The case expects a single row, which means the link is not followed.
    nlohmann::json nextPageMissing = periodDetailPage(nlohmann::json::array({lunch}), 1);
    nextPageMissing["next"]
            = "https://api.example/user/budgets/budget-dining/transactions/?offset=1";
    const struct
    {
        const char *name;
        nlohmann::json page;
        int status;
        // A whole list gives 20.00 + 5.50 = $25.50, adding the amounts as they stand, income
        // included. Otherwise the period's own $130.00 stays, except that a whole but empty list
        // counts as a real $0.00.
        QString headline;
        ScreenState::Phase list;
        int rows;
        // What stands in place of the list, when something does.
        QString failure;
        QString emptyText;
    } cases[] = {
            {"a whole list",
             periodDetailPage(
                     nlohmann::json::array({lunch, periodDetailTransaction("b", "5.50", true)}), 2),
             200,
             u"$25.50"_s,
             ScreenState::Phase::Ready,
             2,
             {},
             {}},
            {"a list the service counts longer than it sent",
             periodDetailPage(nlohmann::json::array({lunch}), 501),
             200,
             u"$130.00"_s,
             ScreenState::Phase::Ready,
             1,
             {},
             {}},
            {"a list with a page still to come",
             nextPageMissing,
             200,
             u"$130.00"_s,
             ScreenState::Phase::Ready,
             1,
             {},
             {}},
            {"a failed read",
             {{"detail", "down"}},
             500,
             u"$130.00"_s,
             ScreenState::Phase::Failed,
             0,
             u"Could not load transactions. Press Ctrl-R to try again."_s,
             {}},
            {"an empty list",
             periodDetailPage(nlohmann::json::array(), 0),
             200,
             u"$0.00"_s,
             ScreenState::Phase::Empty,
             0,
             {},
             u"No dining transactions found in this period."_s},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        m_over.fake.script("GET", periodDetailTransactionsPath,
                           Fake::Answer::json(test.page, test.status));
        const auto detail = makeDetail(periodDetailPeriod(u"over"_s, u"130"_s, u"100"_s));
        // Before any load the headline can only be the recorded spend.
        EXPECT_EQ(detail->spentText(), u"$130.00"_s);
        detail->load();
        // Waiting for the end of loading suits the failed case too, which would never reach
        // hasLoaded. It relies on load() having set isLoading by the time it returns.
        ASSERT_TRUE(runUntil([&] { return !detail->loader().isLoading(); }));
        EXPECT_EQ(detail->spentText(), test.headline);
        const ScreenState &list = *detail->transactions()->state();
        EXPECT_EQ(list.phase(), test.list);
        EXPECT_EQ(detail->transactions()->rows()->rowCount(), test.rows);
        EXPECT_EQ(list.message(), test.failure);
        // An empty text in a case means it is not checked, not that the model must return an empty
        // one.
        if (!test.emptyText.isEmpty()) {
            EXPECT_EQ(detail->transactions()->emptyText(), test.emptyText);
        }
    }
}

TEST_F(BudgetPeriodDetailModelTest, RowsSignByDirectionAndCountInTheLanguagesPlural)
{
    // Braces around two JSON objects make an array here; nlohmann builds an object from them only
    // when every element is itself a pair that starts with a string.
    m_over.fake.script(
            "GET", periodDetailTransactionsPath,
            Fake::Answer::json(periodDetailPage({periodDetailTransaction("refund", "-20.00", false),
                                                 periodDetailTransaction("pay", "25.5", true)},
                                                2)));
    const auto detail = makeDetail(periodDetailPeriod(u"under"_s, u"0"_s, u"100"_s));
    detail->load();
    ASSERT_TRUE(runUntil([&] { return detail->transactions()->rows()->count() == 2; }));
    const auto rows = detail->transactions()->rows();
    // The debit's amount is already negative and still shows a single minus. Income gets a plus,
    // and the symbol also differs by direction.
    EXPECT_EQ(rows->get(0).value(u"amount"_s), u"-$20.00"_s);
    EXPECT_EQ(rows->get(1).value(u"amount"_s), u"+$25.50"_s);
    EXPECT_EQ(rows->get(1).value(u"symbolName"_s), u"arrow.down.circle.fill"_s);
    EXPECT_EQ(rows->get(0).value(u"symbolName"_s), u"creditcard.fill"_s);
    EXPECT_EQ(detail->transactions()->countText(), u"2 transactions"_s);
    // The signed amounts are summed: -20.00 + 25.50 = 5.50.
    EXPECT_EQ(detail->transactions()->totalText(), u"Total: $5.50"_s);
}

// A malformed answer can list amounts whose sum no figure holds: the total then says it could
// not be read rather than showing a wrong number, and the headline keeps the period's own figure.
TEST_F(BudgetPeriodDetailModelTest, ATotalTooLargeToHoldIsShownAsUnreadable)
{
    // Thirty-eight nines; adding two of them needs a 39th digit.
    const std::string largest(38, '9');
    m_over.fake.script(
            "GET", periodDetailTransactionsPath,
            Fake::Answer::json(periodDetailPage({periodDetailTransaction("a", largest, false),
                                                 periodDetailTransaction("b", largest, false)},
                                                2)));
    const auto detail = makeDetail(periodDetailPeriod(u"over"_s, u"130"_s, u"100"_s));
    detail->load();
    // Both rows are still listed, so an overflowing sum costs only the total and not the list.
    ASSERT_TRUE(runUntil([&] { return detail->transactions()->rows()->count() == 2; }));
    EXPECT_EQ(detail->transactions()->totalText(), u"Total: Unreadable amount"_s);
    // This page is whole by its count and its next link, yet without a readable sum the headline
    // cannot switch to the list's figure.
    EXPECT_EQ(detail->spentText(), u"$130.00"_s);
}

// A date must be zero-padded and exist in the calendar. Month 13 and the unpadded 2025-3-1 both
// fail, and the title then falls back to the word Period.
TEST(BudgetPeriodDetailTextsTest, DaysReadStrictlyAndTitleTheMonth)
{
    EXPECT_EQ(BudgetPeriodDetailModel::titleFor(u"2025-03-01"_s), u"March 2025"_s);
    EXPECT_EQ(BudgetPeriodDetailModel::titleFor(u"2025-13-01"_s), u"Period"_s);
    EXPECT_EQ(BudgetPeriodDetailModel::titleFor(u"2025-3-1"_s), u"Period"_s);
    EXPECT_EQ(BudgetPeriodDetailModel::dayLabel(u"2025-03-01"_s), u"Mar 1"_s);
    // There is no February 30, so the label returns the text it was given, unlike the title with
    // its fixed fallback.
    EXPECT_EQ(BudgetPeriodDetailModel::dayLabel(u"2025-02-30"_s), u"2025-02-30"_s);
}

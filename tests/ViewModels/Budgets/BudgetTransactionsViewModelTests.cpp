/*
 * Checks the loader behind the budget and planner transaction lists: the request each query turns
 * into, and what overlapping, failing and incomplete reads do to the list. The loader runs one
 * read at a time and labels its query with an identity text; a different identity empties the list
 * at once, while a reload keeps it. Both services go through one fake, which gives its demo
 * answers unless a test scripts another, so the tests can count requests and compare their
 * targets.
 */
#include "ViewModels/Budgets/BudgetTransactionsViewModel.h"

#include "Services/BankingService.h"
#include "Services/ClientOverFake.h"
#include "Services/GamificationService.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/StoppedClock.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <memory>
#include <string>

using namespace Qt::StringLiterals;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace {

constexpr auto budgetTransactionsPath = "user/budgets/{id}/transactions/";

class BudgetTransactionsTest : public ::testing::Test
{
protected:
    // The demo answer to a budget's request, as a document the test may change.
    nlohmann::json demoPage(const std::string &budgetId)
    {
        // Takes the answer straight from the route without adding to the recorded requests; the
        // test with the held read relies on that when it expects a count of 1.
        const auto answer
                = m_over.fake.routeAnswer("GET", "user/budgets/" + budgetId + "/transactions/");
        return nlohmann::json::parse(answer.value().body);
    }

    bool allOfCategory(const QString &category) const
    {
        // Also true for an empty list, so a caller has to check first that there are transactions.
        return std::all_of(m_model.transactions().cbegin(), m_model.transactions().cend(),
                           [&](const Transaction &each) { return each.category == category; });
    }

    // The running periods the reads ask for hold purchases.
    const TestSupport::StoppedClock m_clock {TestSupport::ordinaryAfternoon};
    // The fake takes its time from m_clock and the model its clients from m_over, so these three
    // members have to stay in this order.
    ClientOverFake m_over {u"access"_s, m_clock.serviceTime()};
    BudgetTransactionsViewModel m_model {{std::make_shared<BankingService>(m_over.client()),
                                          std::make_shared<GamificationService>(m_over.client())}};
};

TEST_F(BudgetTransactionsTest, ReadsSendTheQueryOfTheirScreen)
{
    const struct
    {
        const char *name;
        // Holds the call and not a running task, so each load starts only when the loop reaches
        // its case, on the same model as the cases before.
        std::function<QCoro::Task<>(BudgetTransactionsViewModel &)> load;
        QString identity;
        std::string target;
    } cases[] = {
            {"a budget's current period",
             [](auto &model) {
                 // The second argument only goes into the identity. With the third left empty no
                 // period_start is sent, and the service picks the current period.
                 return model.loadBudgetPeriod(u"budget-dining"_s, u"2025-06-16"_s, {});
             },
             u"budget|budget-dining|2025-06-16"_s,
             "/user/budgets/budget-dining/transactions/?limit=500&offset=0"},
            {"one period of a budget",
             [](auto &model) {
                 // Here the third argument is given and becomes period_start in the query.
                 return model.loadBudgetPeriod(u"budget-dining"_s, u"2025-06-09"_s,
                                               u"2025-06-09"_s);
             },
             u"budget|budget-dining|2025-06-09"_s,
             "/user/budgets/budget-dining/transactions/"
             "?period_start=2025-06-09&limit=500&offset=0"},
            {"a planner category",
             [](auto &model) {
                 return model.loadPlannerSpending(u"Dining"_s, u"2025-06-01"_s, u"2025-06-14"_s);
             },
             u"planner|Dining|2025-06-01|2025-06-14"_s,
             "/bank/transactions/?transaction_type=debit&from_date=2025-06-01&to_date=2025-06-14"
             "&exclude_internal_transfers=true&category=Dining&limit=500"},
            {"uncategorised planner spending",
             [](auto &model) {
                 // An empty category turns into uncategorised=true instead of an empty category
                 // parameter, and leaves an empty segment in the identity: planner||2025-06-01.
                 return model.loadPlannerSpending({}, u"2025-06-01"_s, u"2025-06-14"_s);
             },
             u"planner||2025-06-01|2025-06-14"_s,
             "/bank/transactions/?transaction_type=debit&from_date=2025-06-01&to_date=2025-06-14"
             "&exclude_internal_transfers=true&uncategorised=true&limit=500"},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        runTask(test.load(m_model));
        EXPECT_EQ(m_model.identity(), test.identity);
        EXPECT_TRUE(m_model.hasLoaded());
        EXPECT_FALSE(m_model.loadFailed());
        EXPECT_EQ(m_over.fake.requests().back().target, test.target);
    }
}

TEST_F(BudgetTransactionsTest, ALoadWhileAnotherRunsIsServedAfterItAndTheOlderAnswerIsDropped)
{
    // The held answer keeps the first read open until release(), which gives the second load
    // something to overlap with.
    m_over.fake.script("GET", budgetTransactionsPath,
                       Fake::Answer {.body = demoPage("budget-groceries").dump(), .held = true});
    auto groceries = m_model.loadBudgetPeriod(u"budget-groceries"_s, u"2025-06-01"_s, {});
    const auto held = m_over.heldRequest();
    ASSERT_TRUE(held);
    auto dining = m_model.loadBudgetPeriod(u"budget-dining"_s, u"2025-06-16"_s, {});
    // This task finishes although the first read is still held: it only leaves its query behind
    // for the running load to serve and sends nothing itself.
    runTask(std::move(dining));
    EXPECT_TRUE(m_model.transactions().isEmpty()) << "another identity empties the list at once";
    EXPECT_TRUE(m_model.isLoading());
    EXPECT_EQ(m_over.fake.requestCount("GET", budgetTransactionsPath), 1u) << "one read at a time";

    m_over.fake.release(*held);
    // The first task goes on to serve the waiting query before it ends, so finishing it brings in
    // the dining list and makes the request count 2.
    runTask(std::move(groceries));
    const auto sent = m_over.fake.requestsTo("GET", budgetTransactionsPath);
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].pathParameters.at("id"), "budget-dining");
    ASSERT_FALSE(m_model.transactions().isEmpty());
    EXPECT_TRUE(allOfCategory(u"Dining"_s)) << "the groceries answer was dropped";
    EXPECT_FALSE(m_model.isLoading());

    // A reload repeats the query and keeps the list on screen meanwhile.
    QSignalSpy loading(&m_model, &BudgetTransactionsViewModel::isLoadingChanged);
    auto reloading = m_model.reload();
    EXPECT_FALSE(m_model.transactions().isEmpty());
    runTask(std::move(reloading));
    EXPECT_EQ(m_over.fake.requestsTo("GET", budgetTransactionsPath).back().target, sent[1].target);
    // No loading signal during the reload, so a page bound to it does not swap its list for a
    // loading view.
    EXPECT_EQ(loading.size(), 0);
}

TEST_F(BudgetTransactionsTest, AFailedReadIsToldApartFromAnEmptyPeriod)
{
    runTask(m_model.loadBudgetPeriod(u"budget-dining"_s, u"2025-06-16"_s, {}));
    const auto shown = m_model.transactions();
    ASSERT_FALSE(shown.isEmpty());

    m_over.fake.script("GET", budgetTransactionsPath,
                       Fake::Answer::json({{"detail", "down"}}, 500));
    runTask(m_model.reload());
    EXPECT_TRUE(m_model.loadFailed());
    EXPECT_EQ(m_model.transactions(), shown) << "nothing shown is lost";

    // The scripted failure served one request only; this reload gets the demo answer again and
    // clears the failure.
    runTask(m_model.reload());
    EXPECT_FALSE(m_model.loadFailed());

    m_over.fake.script("GET", budgetTransactionsPath,
                       Fake::Answer::json({{"detail", "down"}}, 500));
    // A different budget, so the earlier list is gone and nothing has loaded for this one.
    // loadFailed together with a false hasLoaded is what separates this from a period without
    // transactions.
    runTask(m_model.loadBudgetPeriod(u"budget-transport"_s, u"2025-06-09"_s, {}));
    EXPECT_TRUE(m_model.loadFailed());
    EXPECT_FALSE(m_model.hasLoaded());
    EXPECT_FALSE(m_model.isLoading());
}

TEST_F(BudgetTransactionsTest, APageThatLeavesTransactionsOutIsTruncated)
{
    auto page = demoPage("budget-groceries");
    ASSERT_GE(page["results"].size(), 2u);
    // Cut to two results so that a count of 2 means complete and 501 means incomplete. The size
    // check above keeps both indexes valid.
    page["results"] = nlohmann::json::array({page["results"][0], page["results"][1]});
    page["results"][0]["amount"] = "-10.50";
    // The leading blank keeps this amount from being read, so the total is -10.50 + 0 = -10.5 and
    // not -15.5.
    page["results"][1]["amount"] = " -5.00";
    const struct
    {
        const char *name;
        // Held as JSON so that a case can send null. A missing count alone does not mark the list
        // as truncated; it takes a next link or a count above the results.
        nlohmann::json count;
        nlohmann::json next;
        bool truncated;
    } cases[] = {
            {"the whole list", 2, nullptr, false},
            {"no count", nullptr, nullptr, false},
            {"a next page", nullptr, "http://fake/next", true},
            {"a count above the page", 501, nullptr, true},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        page["count"] = test.count;
        page["next"] = test.next;
        m_over.fake.script("GET", budgetTransactionsPath, Fake::Answer::json(page));
        runTask(m_model.loadBudgetPeriod(u"budget-groceries"_s, u"2025-06-01"_s, {}));
        EXPECT_EQ(m_model.isTruncated(), test.truncated);
        EXPECT_EQ(m_model.total(), Decimal::fromString("-10.5"))
                << "an amount with a blank counts 0";
    }
}

} // namespace

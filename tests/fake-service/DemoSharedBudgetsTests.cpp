/*
 * Runs the application's shared-budget and banking services against the fake service and checks
 * that what one call changes shows in the next. Each test gets a fresh fixture with its own fake,
 * so a link, a removal or a withdrawn consent does not reach another test. Budgets are looked up
 * by name and ownership, and their ids then drive the detail, paging and linking calls. Several
 * tests also run the view models on the same services and compare their rows and counters with a
 * fresh answer.
 */
#include "Models/SharedBudgetMessage.h"
#include "Models/TransactionChanges.h"
#include "Networking/CodedRefusal.h"
#include "Services/BankingService.h"
#include "Services/ServiceOverFake.h"
#include "Services/SharedBudgetService.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/StoppedClock.h"
#include "ViewModels/SharedBudgets/SharedBudgetTransactionsViewModel.h"
#include "ViewModels/SharedBudgets/TransactionSharedBudgetViewModel.h"

#include <QAbstractItemModelTester>
#include <QDate>
#include <QSet>
#include <QTimeZone>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

using namespace Qt::StringLiterals;
using TestSupport::runTask;

namespace DemoSharedBudgetsTests {

// The demo's shared budgets as the application meets them: through the shared-budget and
// banking services over the fake.
class DemoSharedBudgetsTest : public ::testing::Test
{
protected:
    // The name alone is not enough, because two budgets are called "Dinners out"; ownership tells
    // them apart. A miss is recorded as a failure and gives an empty summary, so the test runs on
    // with an empty id instead of reading past the end.
    SharedBudgetSummary budgetNamed(const QString &name, bool owned)
    {
        const auto budgets = runTask(service->list({})).budgets;
        const auto found = std::ranges::find_if(budgets, [&](const SharedBudgetSummary &budget) {
            return budget.name == name && budget.isOwner == owned;
        });
        // A helper that returns a value cannot use ASSERT_NE, which leaves with a bare return;
        // hence EXPECT_NE and the fallback on the next line.
        EXPECT_NE(found, budgets.end()) << name.toStdString();
        return found == budgets.end() ? SharedBudgetSummary {} : *found;
    }

    // Keeps the service's order, which the test of created budgets relies on when it takes the
    // first name.
    QStringList listedNames() const
    {
        QStringList names;
        for (const auto &budget : runTask(service->list({})).budgets)
            names << budget.name;
        return names;
    }

    // The user's purchase as the transaction list shows it.
    std::optional<Transaction> bankTransaction(const SharedBudgetTransaction &purchase) const
    {
        TransactionFilters filters;
        const auto day = QDate::fromString(purchase.date, Qt::ISODate)
                                 .startOfDay(QTimeZone::systemTimeZone());
        // Both ends carry the same moment, the start of the purchase's day, so the list is
        // narrowed to that single day; the purchase is expected in it, so the end day has to count
        // as well.
        filters.fromDate = day;
        filters.toDate = day;
        const auto listed = runTask(banking->fetchFilteredTransactions(filters, false, 500, 0, {}));
        const auto found = std::ranges::find(listed.results, purchase.id, &Transaction::id);
        EXPECT_NE(found, listed.results.end());
        return found == listed.results.end() ? std::nullopt : std::optional(*found);
    }

    // The budget the user's purchase names in the transaction list.
    std::optional<QString> linkOf(const SharedBudgetTransaction &purchase) const
    {
        // Nothing comes back both for a purchase without a link and for one the list lacks; the
        // second case has already been recorded as a failure by bankTransaction.
        const auto transaction = bankTransaction(purchase);
        return transaction ? transaction->sharedBudgetId : std::nullopt;
    }

    // The user's purchase of the household budget that two refunds came back for.
    SharedBudgetTransaction refundedPurchase(const SharedBudgetDetail &household) const
    {
        // Refunds are rows of their own that name their purchase in refundOf. The budget holds
        // more than 50 rows, so 100 are asked for to have the purchase and both refunds in one
        // answer. It works only while the purchase is linked: unlinking takes all three rows out,
        // so tests call this first.
        const auto rows
                = runTask(service->transactions(household.id, household.periodStart, 100, 0, {}))
                          .transactions;
        const auto found = std::ranges::find_if(rows, [&](const SharedBudgetTransaction &row) {
            return row.isMine
                    && std::ranges::count(rows, row.id, &SharedBudgetTransaction::refundOf) == 2;
        });
        EXPECT_NE(found, rows.end());
        return found == rows.end() ? SharedBudgetTransaction {} : *found;
    }

    // Only a CodedRefusal is caught; another exception goes through and fails the test. A call
    // that succeeds is recorded as a failure and gives a refusal with status 0 and no code, so the
    // caller's own comparisons fail too.
    template<typename T> CodedRefusal refusalOf(QCoro::Task<T> call) const
    {
        try {
            runTask(std::move(call));
        } catch (const CodedRefusal &refusal) {
            return refusal;
        }
        ADD_FAILURE() << "not refused";
        return CodedRefusal(0, std::nullopt, std::nullopt, {}, std::nullopt);
    }

    // The budgets' running month holds the demo's purchases.
    const TestSupport::StoppedClock m_clock {TestSupport::ordinaryAfternoon};
    // Members are built in the order they are declared: the fake needs the clock, and both
    // services need the fake's client, so this order has to stay.
    ServiceOverFake<SharedBudgetService> over {m_clock.serviceTime()};
    // Both services talk to the same fake, which is why a link made through this one can be seen
    // in the banking service's transaction list.
    std::shared_ptr<SharedBudgetServicing> service
            = std::make_shared<SharedBudgetService>(over.client());
    std::shared_ptr<FilteredTransactionsServicing> banking
            = std::make_shared<BankingService>(over.client());
};

TEST_F(DemoSharedBudgetsTest, TheDemoBudgetsLieInTheCurrentPeriod)
{
    // The stopped clock's date, not the machine's, decides which month the fake calls current.
    const QDate today = m_clock.today();
    const auto list = runTask(service->list({}));
    QStringList names;
    for (const auto &budget : list.budgets) {
        SCOPED_TRACE(budget.name.toStdString());
        names << budget.name;
        EXPECT_EQ(budget.periodStart, QDate(today.year(), today.month(), 1).toString(Qt::ISODate));
        // The period runs from the first to the last day of the month, both included: for 10
        // February 2024 it would be 2024-02-01 to 2024-02-29.
        EXPECT_EQ(budget.periodEnd,
                  QDate(today.year(), today.month(), today.daysInMonth()).toString(Qt::ISODate));
    }
    EXPECT_EQ(names.count(u"Dinners out"_s), 2) << "two budgets of the same name";

    const auto household
            = runTask(service->detail(budgetNamed(u"Household groceries"_s, true).id, {}));
    const auto priya = std::ranges::find(household.members, u"Priya Natarajan"_s,
                                         &SharedBudgetMember::displayName);
    // An ASSERT, since the lines below dereference the iterator.
    ASSERT_NE(priya, household.members.end());
    EXPECT_FALSE(priya->isActive);
    EXPECT_NE(priya->contribution, u"0.00"_s) << "a member who left still counts this period";
    EXPECT_FALSE(priya->canRemove);
    EXPECT_GT(household.myLinkedCount, 0);
}

// The second page opens with the row the first one ended with, so the raw answers hold one id
// twice. The first half proves that of the service, the second half that the view model drops the
// repeat.
TEST_F(DemoSharedBudgetsTest, PagesOfFiftyRepeatAnIdThatLoadingMoreSkips)
{
    const auto household
            = runTask(service->detail(budgetNamed(u"Household groceries"_s, true).id, {}));
    const auto first
            = runTask(service->transactions(household.id, household.periodStart, 50, 0, {}));
    ASSERT_EQ(first.transactions.size(), 50);
    ASSERT_TRUE(first.nextOffset);
    const auto second = runTask(
            service->transactions(household.id, household.periodStart, 50, *first.nextOffset, {}));
    ASSERT_FALSE(second.transactions.isEmpty());
    EXPECT_EQ(second.transactions.first().id, first.transactions.last().id);

    auto changes = std::make_shared<TransactionChanges>();
    SharedBudgetTransactionsViewModel model(household.id, service, banking, changes,
                                            QTimeZone::utc());
    // Attached before the first load so that it watches the rows come in. In Fatal mode a broken
    // model signal ends the whole test program rather than failing one expectation.
    QAbstractItemModelTester tester(model.rowsModel(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    runTask(model.load(household.periodStart));
    runTask(model.loadMore());
    QSet<QString> ids;
    for (const auto &row : model.rows())
        ids.insert(row.id);
    EXPECT_EQ(ids.size(), model.rows().size()) << "no purchase listed twice";
    // The total is the service's own count. With 60 purchases, pages of 50 and 11 rows give 61,
    // less the repeated one 60. One loadMore has to reach the end for this to hold.
    EXPECT_EQ(model.rows().size(), first.count);
}

TEST_F(DemoSharedBudgetsTest, UnlinkingAPurchaseWithTwoRefundsTakesThemAlong)
{
    const auto household
            = runTask(service->detail(budgetNamed(u"Household groceries"_s, true).id, {}));
    auto changes = std::make_shared<TransactionChanges>();
    SharedBudgetTransactionsViewModel model(household.id, service, banking, changes,
                                            QTimeZone::utc());
    runTask(model.load(household.periodStart));
    // The remaining rows are loaded too, because the row count is compared further down with the
    // service's total.
    runTask(model.loadMore());
    // A copy taken before the unlink, as the sizes below are measured against it.
    const auto rows = model.rows();
    const auto purchase = refundedPurchase(household);
    EXPECT_EQ(linkOf(purchase), household.id) << "the transaction names its budget";

    runTask(model.unlink(purchase));
    // Three rows go: the purchase and its two refunds. From 60 rows, 57 would be left, in the list
    // as in the count.
    EXPECT_EQ(model.rows().size(), rows.size() - 3);
    EXPECT_EQ(model.count(), rows.size() - 3);
    // Asks the service afresh, since the model could have dropped the rows only on its own side.
    // Fifty rows are enough, as only the total is read.
    const auto reloaded
            = runTask(service->transactions(household.id, household.periodStart, 50, 0, {}));
    EXPECT_EQ(reloaded.count, rows.size() - 3) << "the service keeps the removal";
    EXPECT_EQ(linkOf(purchase), std::nullopt);

    // Linking the purchase alone brings both refunds back; refundsLinked does not count the
    // purchase itself.
    const auto relinked = runTask(service->link(household.id, purchase.id, {}));
    EXPECT_TRUE(relinked.linked);
    EXPECT_EQ(relinked.refundsLinked, 2);
    EXPECT_EQ(linkOf(purchase), household.id);
}

TEST_F(DemoSharedBudgetsTest, LinkingFromTheTransactionBringsItsRefundsAndAnnouncesOnce)
{
    const auto household
            = runTask(service->detail(budgetNamed(u"Household groceries"_s, true).id, {}));
    const auto purchase = refundedPurchase(household);
    // Fetched while the purchase is still linked, so the model is handed a transaction that names
    // the household budget.
    const auto transaction = bankTransaction(purchase);
    ASSERT_TRUE(transaction);
    auto changes = std::make_shared<TransactionChanges>();
    TransactionSharedBudgetViewModel model(*transaction, service, changes);
    runTask(model.load());
    EXPECT_EQ(model.linkedBudgetID(), household.id);

    runTask(model.unlink(household.id));
    EXPECT_EQ(model.linkedBudgetID(), std::nullopt);
    EXPECT_EQ(model.refundsMoved(), 2);
    ASSERT_FALSE(model.error()) << model.error()->toStdString();

    // The counters are read after the unlink, so that only what the link below announces is
    // measured.
    const auto updates = changes->updateCount();
    const auto budgetsStale = changes->sharedBudgetsStaleCount();
    const auto listsStale = changes->listsStaleCount();
    const auto listed = runTask(service->list({})).budgets;
    runTask(model.link(*std::ranges::find(listed, household.id, &SharedBudgetSummary::id)));
    EXPECT_EQ(model.linkedBudgetID(), household.id);
    EXPECT_EQ(model.refundsMoved(), 2);
    // Three transactions move, yet each counter may rise by just one: the refunds are not
    // announced separately.
    EXPECT_EQ(changes->updateCount(), updates + 1);
    EXPECT_EQ(changes->sharedBudgetsStaleCount(), budgetsStale + 1);
    EXPECT_EQ(changes->listsStaleCount(), listsStale + 1);
    const auto page
            = runTask(service->transactions(household.id, household.periodStart, 100, 0, {}));
    EXPECT_EQ(
            std::ranges::count(page.transactions, purchase.id, &SharedBudgetTransaction::refundOf),
            2)
            << "the refunds are back with their purchase";
}

TEST_F(DemoSharedBudgetsTest, CreatesJoinsAndRemovalsShowOnTheNextLoad)
{
    // The limit is sent as "600" and comes back as "600.00", the form amounts have in the answers.
    const auto created
            = runTask(service->create(u"Holiday fund"_s, u"Travel"_s, u"600"_s, u"monthly"_s, {}));
    EXPECT_EQ(created.limit, u"600.00"_s);
    EXPECT_EQ(listedNames().first(), u"Holiday fund"_s);

    // A preview does not join: the join with the same code still succeeds after it, and only the
    // second join is refused.
    const auto preview = runTask(service->previewInvite(u"BOOKCLUB"_s, {}));
    EXPECT_EQ(preview.name, u"Book club snacks"_s);
    const auto joined = runTask(service->join(u"BOOKCLUB"_s, {}));
    EXPECT_TRUE(listedNames().contains(u"Book club snacks"_s));
    EXPECT_FALSE(joined.isOwner);
    EXPECT_EQ(refusalOf(service->join(u"BOOKCLUB"_s, {})).code(), u"already_member"_s);

    const auto own = runTask(service->detail(budgetNamed(u"Dinners out"_s, true).id, {}));
    const auto sam
            = std::ranges::find(own.members, u"Sam Okafor"_s, &SharedBudgetMember::displayName);
    ASSERT_NE(sam, own.members.end());
    runTask(service->removeMember(own.id, sam->id, {}));
    const auto afterRemoval = runTask(service->detail(own.id, {}));
    // Passes whether the removed member is gone from the list or stays in it as inactive, as one
    // who left does.
    EXPECT_TRUE(std::ranges::none_of(afterRemoval.members, [&](const SharedBudgetMember &member) {
        return member.id == sam->id && member.isActive;
    }));

    // Lena owns this one, so the user may leave it but not delete it. After leaving, the budget
    // answers 404, as one the user was never in.
    const auto lenas = budgetNamed(u"Dinners out"_s, false);
    EXPECT_EQ(refusalOf(service->delete_(lenas.id, {})).code(), u"not_owner"_s);
    runTask(service->leave(lenas.id, {}));
    EXPECT_EQ(refusalOf(service->detail(lenas.id, {})).statusCode(), 404);
    runTask(service->delete_(created.id, {}));
    EXPECT_FALSE(listedNames().contains(u"Holiday fund"_s));
    // Only Lena's budget of that name is gone; the user's own is still listed.
    EXPECT_EQ(listedNames().count(u"Dinners out"_s), 1);
}

TEST_F(DemoSharedBudgetsTest, BadInputIsRefusedAndChangesNothing)
{
    const auto household = budgetNamed(u"Household groceries"_s, true);
    // The detail and the names are kept from before the refusals and compared as a whole at the
    // end, so a call that is refused but still leaves a trace fails the test.
    const auto before = runTask(service->detail(household.id, {}));
    const auto names = listedNames();
    const auto income
            = runTask(banking->fetchFilteredTransactions(
                              {.direction = TransactionDirection::moneyIn}, true, 1, 0, {}))
                      .results.first();
    // Gives 70 percent to the first member and names nobody else, so the other active member has
    // no share.
    SharedBudgetChanges badSplit;
    badSplit.split = SharedBudgetSplitDraft {.mode = SharedBudgetSplitMode::custom,
                                             .shares = {{before.members.first().id, 70}}};

    // The calls are wrapped in functions so that each request starts only when its turn in the
    // loop comes. They differ in result type, and completion turns each into a task without a
    // result, so that one field type holds them all.
    const struct
    {
        const char *name;
        std::function<QCoro::Task<>()> call;
        int status;
        QString code;
    } cases[] = {
            {"a limit that is not an amount",
             [&] {
                 return completion(
                         service->create(u"Odd"_s, u"Travel"_s, u"abc"_s, u"monthly"_s, {}));
             },
             400, u"invalid_request"_s},
            {"a blank name",
             [&] {
                 return completion(service->create(u"  "_s, u"Travel"_s, u"5"_s, u"monthly"_s, {}));
             },
             400, u"invalid_request"_s},
            {"money in", [&] { return completion(service->link(household.id, income.id, {})); },
             400, u"not_a_debit"_s},
            {"a transaction that is not the user's",
             [&] { return completion(service->link(household.id, u"elsewhere"_s, {})); }, 404,
             u"transaction_not_found"_s},
            {"a split that leaves someone out",
             [&] { return completion(service->update(household.id, badSplit, {})); }, 400,
             u"invalid_split"_s},
            {"a code nobody gave", [&] { return completion(service->join(u"NOSUCH00"_s, {})); },
             404, u"invite_not_usable"_s},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const auto refusal = refusalOf(testCase.call());
        EXPECT_EQ(refusal.statusCode(), testCase.status);
        EXPECT_EQ(refusal.code(), testCase.code);
    }
    EXPECT_EQ(runTask(service->detail(household.id, {})), before);
    EXPECT_EQ(listedNames(), names);
}

TEST_F(DemoSharedBudgetsTest, ConsentAndScriptedRefusalsStillAnswer)
{
    runTask(service->setConsent(false, {}));
    EXPECT_FALSE(runTask(service->consent({})).granted);
    // Caught here rather than with refusalOf, because the check takes the exception itself and
    // std::current_exception gives it only inside the handler.
    try {
        runTask(service->list({}));
        ADD_FAILURE() << "listed without consent";
    } catch (...) {
        EXPECT_TRUE(isSharedBudgetConsentRequired(std::current_exception()));
    }
    // Sharing has to be on again before budgetNamed can list anything.
    runTask(service->setConsent(true, {}));
    const auto household = budgetNamed(u"Household groceries"_s, true);

    // A scripted answer takes the place of the fake's own for one call. This 409 has to be
    // recognised as worth another try.
    over.fake.script("GET", "shared-budgets/{id}/",
                     Fake::Answer::json({{"error", "transaction_busy"}}, 409));
    EXPECT_TRUE(refusalOf(service->detail(household.id, {})).isRetryableConflict());
    // Consent is granted at this point, so the 403 can only come from the script.
    over.fake.script("GET", "shared-budgets/{id}/transactions/",
                     Fake::Answer::json({{"error", "consent_required"}}, 403));
    EXPECT_EQ(refusalOf(service->transactions(household.id, {}, 50, 0, {})).statusCode(), 403);
    // This body has "detail" and no "error" code; the status must still get through.
    over.fake.script("GET", "shared-budgets/{id}/", Fake::Answer::json({{"detail", "Gone."}}, 404));
    EXPECT_EQ(refusalOf(service->detail(household.id, {})).statusCode(), 404);
    EXPECT_EQ(runTask(service->detail(household.id, {})).id, household.id) << "each answered once";
}

// A dry run has to foretell the real run without linking anything, so the same filters are sent
// three times: dry, real and dry again.
TEST_F(DemoSharedBudgetsTest, ABulkLinkDryRunOnlyCounts)
{
    const auto own = budgetNamed(u"Dinners out"_s, true);
    TransactionFilters filters;
    filters.category = BudgetCategory::dining;
    const auto preview = runTask(service->bulkLink(own.id, filters, true, {}));
    EXPECT_TRUE(preview.dryRun);
    EXPECT_GT(preview.added, 0);
    // Each matched transaction falls under exactly one of the four counts: 12 matched could be 8
    // added, 1 already linked, 1 of another category and 2 in another budget.
    EXPECT_EQ(preview.matched,
              preview.added + preview.alreadyLinked + preview.skippedCategory
                      + preview.skippedElsewhere);
    // Zero here shows that the dry run linked nothing, and that the budget held none of the user's
    // purchases to begin with. The last expectation needs this: what is already linked then is
    // just what the run added.
    EXPECT_EQ(runTask(service->detail(own.id, {})).myLinkedCount, 0);

    const auto run = runTask(service->bulkLink(own.id, filters, false, {}));
    EXPECT_EQ(run.added, preview.added);
    const auto again = runTask(service->bulkLink(own.id, filters, true, {}));
    EXPECT_EQ(again.added, 0);
    EXPECT_EQ(again.alreadyLinked, run.added);
}

} // namespace DemoSharedBudgetsTests

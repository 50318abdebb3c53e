/*
 * Drives the model behind a budget's history page against a scripted service. A shared
 * gamification view model holds the listed budgets and periods, and each history built on it takes
 * its label, closed periods and running period from there. A test puts state in with setBudgets,
 * setPeriods or a scripted answer, builds a history and checks what it shows or signals. The day
 * is moved by assigning m_now and then calling check() on the clock; the assignment alone tells
 * nobody. Requests finish on the event loop, so their outcome is awaited with runUntil before it
 * is read.
 */
#include "ViewModels/Budgets/BudgetHistoryModel.h"

#include "Services/BankingService.h"
#include "Shared/CategoryName.h"
#include "TestSupport/OfflineClient.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RecordingWidgetCenter.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"
#include "ViewModels/Components/DayClock.h"
#include "ViewModels/Gamification/GameServiceOverFake.h"
#include "ViewModels/Gamification/GamificationViewModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

using namespace Qt::StringLiterals;
using TestSupport::runUntil;

namespace {

constexpr auto budgetHistoryBudgetsPath = "user/budgets/";
// The {id} segment stands for whichever budget a request names, so one scripted answer or one
// count works for different ids.
constexpr auto budgetHistoryBudgetPath = "user/budgets/{id}/";
constexpr auto budgetHistoryTransactionsPath = "user/budgets/{id}/transactions/";

// Status, days left and fraction stay unset, so a test that depends on them sets them on the
// returned copy.
CategoryBudget budgetHistoryBudget(const QString &id)
{
    CategoryBudget made;
    made.id = id;
    made.category = u"Dining"_s;
    made.amount = u"250.00"_s;
    made.periodType = u"weekly"_s;
    return made;
}

// Every period made here belongs to budget-dining; a history opened for another id would not be a
// match for them. The dates are ISO text, which the model turns into labels such as Jun 16.
BudgetPeriod budgetHistoryPeriod(const QString &id, const QString &start, const QString &end,
                                 const QString &status)
{
    return {.id = id,
            .budgetId = u"budget-dining"_s,
            .periodStart = start,
            .periodEnd = end,
            .actualSpend = u"10"_s,
            .budgetAmount = u"250"_s,
            .xpAwarded = 0,
            .status = status};
}

// Reads the ids through the rows in the order the page lists them, so comparing the result checks
// the order as well as the content.
QStringList budgetHistoryEntryIds(BudgetHistoryModel &history)
{
    QStringList ids;
    for (int row = 0; row < history.closedPeriods()->count(); ++row)
        ids << history.closedPeriods()->get(row).value(u"id"_s).toString();
    return ids;
}

class BudgetHistoryModelTest : public ::testing::Test
{
protected:
    // The history is given a plain pointer to m_vm, so it must not outlive the fixture. The budget
    // passed in is its own copy, separate from whatever m_vm lists under the same id.
    std::unique_ptr<BudgetHistoryModel> makeHistory(const QString &budgetId)
    {
        auto history = std::make_unique<BudgetHistoryModel>(
                &m_vm, budgetHistoryBudget(budgetId),
                BudgetTransactionsViewModel::Dependencies {std::make_shared<BankingService>(),
                                                           m_game.service});
        // Kept in the fixture because a tester destroyed on return would no longer check the
        // changes the list makes later. A vector is needed since some tests build more than one
        // history.
        m_testers.push_back(std::make_unique<QAbstractItemModelTester>(history->closedPeriods()));
        return history;
    }

    TestSupport::OfflineClient m_offlineClient;
    TestSupport::ScopedPreferences m_preferences;
    TestSupport::RecordingWidgetCenter m_widgets;
    GameServiceOverFake m_game;
    // A Wednesday noon inside the week of June 16 to 22. It is declared ahead of the clock and the
    // view model because members are built in this order and the clock's callback reads it.
    QDateTime m_now {QDate(2025, 6, 18), QTime(12, 0)};
    // The callback reads m_now on each call instead of holding a copy, which is what lets a test
    // change the time after the clock was built.
    const std::shared_ptr<DayClock> m_clock = std::make_shared<DayClock>([this] { return m_now; });
    GamificationViewModel m_vm {m_game.service, {}, {}, m_clock};
    std::vector<std::unique_ptr<QAbstractItemModelTester>> m_testers;
};

} // namespace

// An open budget without a label of the service's takes the name the catalogue gives it, in
// whatever language the catalogue comes in after it opened.
TEST_F(BudgetHistoryModelTest, TheNameFollowsTheCatalogueThatComesAfterTheScreenOpened)
{
    const std::shared_ptr<CategoryName::ListedNames> names = CategoryName::ListedNames::shared();
    names->replace({{u"Dining"_s, u"Dining"_s}});
    const auto history = makeHistory(u"budget-dining"_s);
    EXPECT_EQ(history->name(), u"Dining"_s);
    // The spy is attached after the first replace, so the count below can only come from the
    // second one.
    QSignalSpy told(history.get(), &BudgetHistoryModel::textsChanged);
    names->replace({{u"Dining"_s, u"Restaurantes"_s}});
    EXPECT_GE(told.count(), 1);
    EXPECT_EQ(history->name(), u"Restaurantes"_s);
    // The model reaches these names without being handed them, so they live outside the fixture.
    // Emptying them keeps Restaurantes from showing up in later tests.
    names->replace({});
}

TEST_F(BudgetHistoryModelTest, ClosedPeriodsLeaveOutPendingOnesAndTheRunningPeriodLoadsItsList)
{
    // Given as old, now, last and expected back as last, old: the newest closed period comes
    // first, and the pending one is dropped from the list but serves as the running period.
    m_vm.setPeriods({budgetHistoryPeriod(u"old"_s, u"2025-06-02"_s, u"2025-06-08"_s, u"under"_s),
                     budgetHistoryPeriod(u"now"_s, u"2025-06-16"_s, u"2025-06-22"_s, u"pending"_s),
                     budgetHistoryPeriod(u"last"_s, u"2025-06-09"_s, u"2025-06-15"_s, u"over"_s)});
    const auto history = makeHistory(u"budget-dining"_s);
    EXPECT_EQ(budgetHistoryEntryIds(*history), (QStringList {u"last"_s, u"old"_s}));
    EXPECT_TRUE(history->hasCurrentPeriod());
    EXPECT_EQ(history->periodDates(), u"Jun 16 – Jun 22"_s);

    history->loadPeriodTransactions();
    ASSERT_TRUE(runUntil([&] { return history->loader().hasLoaded(); }));
    // The identity joins the kind of list, the budget's id and the start of the running period.
    EXPECT_EQ(history->loader().identityText(), u"budget|budget-dining|2025-06-16"_s);

    // Another running period is fetched again. The count is read once its request has arrived:
    // one still on its way would land after the count below and pass for a fetch of no period.
    const auto first = m_game.sent("GET", budgetHistoryTransactionsPath);
    // The dates are the same as before and only the id differs, so the identity text would not
    // change. The request count is what shows the new fetch, which starts without another call to
    // loadPeriodTransactions.
    m_vm.setPeriods({budgetHistoryPeriod(u"p"_s, u"2025-06-16"_s, u"2025-06-22"_s, u"pending"_s)});
    ASSERT_TRUE(runUntil(
            [&] { return m_game.sent("GET", budgetHistoryTransactionsPath) == first + 1; }));

    // Without a running period nothing is fetched.
    const auto before = m_game.sent("GET", budgetHistoryTransactionsPath);
    m_vm.setPeriods({});
    const auto idle = makeHistory(u"budget-dining"_s);
    idle->loadPeriodTransactions();
    EXPECT_FALSE(idle->hasCurrentPeriod());
    EXPECT_EQ(budgetHistoryEntryIds(*idle), QStringList {});
    EXPECT_FALSE(idle->loader().identity()) << "no load was started";
    EXPECT_EQ(m_game.sent("GET", budgetHistoryTransactionsPath), before);
}

// Both periods are pending, so only the day decides which one is running. The end date is
// inclusive: at 23:59 on the 22nd the first period still runs, and one second after midnight the
// second does.
TEST_F(BudgetHistoryModelTest, ThePeriodRunningTodayIsTheNextOneAfterMidnight)
{
    m_vm.setPeriods(
            {budgetHistoryPeriod(u"this"_s, u"2025-06-16"_s, u"2025-06-22"_s, u"pending"_s),
             budgetHistoryPeriod(u"next"_s, u"2025-06-23"_s, u"2025-06-29"_s, u"pending"_s)});
    m_now = QDateTime(QDate(2025, 6, 22), QTime(23, 59));
    // Checked before the history is built, so that it opens on the 22nd and the spy below sees
    // only the change to the 23rd.
    m_clock->check();
    const auto history = makeHistory(u"budget-dining"_s);
    EXPECT_EQ(history->periodDates(), u"Jun 16 – Jun 22"_s);
    QSignalSpy periodChanged(history.get(), &BudgetHistoryModel::currentPeriodChanged);

    m_now = QDateTime(QDate(2025, 6, 23), QTime(0, 0, 1));
    m_clock->check();
    EXPECT_GE(periodChanged.count(), 1);
    EXPECT_EQ(history->periodDates(), u"Jun 23 – Jun 29"_s);
    // Nothing here asks for a load; the change of period starts it.
    ASSERT_TRUE(runUntil([&] { return history->loader().hasLoaded(); }));
    EXPECT_EQ(history->loader().identityText(), u"budget|budget-dining|2025-06-23"_s)
            << "the new period's transactions are asked for";
}

// The number of days comes from the service and is not worked out from the clock, so a new day has
// to lead to a new read of the budgets.
TEST_F(BudgetHistoryModelTest, TheDaysLeftAreAskedForAgainWhenTheDayTurns)
{
    const auto budgetsLeaving = [](int daysLeft) {
        return nlohmann::json::array({{{"id", "budget-dining"},
                                       {"category", "Dining"},
                                       {"amount", "250.00"},
                                       {"periodType", "weekly"},
                                       {"isActive", true},
                                       {"status", "on_track"},
                                       {"daysLeft", daysLeft}}});
    };
    const auto history = makeHistory(u"budget-dining"_s);
    // The fixture starts on the 18th. Stepping back to the 17th makes the later move to the 18th a
    // change of day.
    m_now = QDateTime(QDate(2025, 6, 17), QTime(12, 0));
    m_clock->check();
    EXPECT_EQ(m_game.sent("GET", budgetHistoryBudgetsPath), 0u)
            << "nothing held, nothing asked for again";

    m_game.answer("GET", budgetHistoryBudgetsPath, budgetsLeaving(2));
    TestSupport::runTask(m_vm.load());
    EXPECT_EQ(history->periodLabel(), u"On track · 2 days left"_s);

    // The new answer has to be in place before check(), since that call sets off the read.
    m_game.answer("GET", budgetHistoryBudgetsPath, budgetsLeaving(1));
    m_now = QDateTime(QDate(2025, 6, 18), QTime(0, 0, 1));
    m_clock->check();
    EXPECT_TRUE(runUntil([&] { return history->periodLabel() == u"On track · 1 day left"_s; }))
            << history->periodLabel().toStdString();
}

// Without a status the label falls back to the period type and ignores the 3 days given. At risk,
// missing days read as 0, and over budget the 2 days are not mentioned.
TEST_F(BudgetHistoryModelTest, ThePeriodCardFollowsTheListedBudgetsStatus)
{
    const struct
    {
        const char *name;
        std::optional<BudgetStatus> status;
        std::optional<int> daysLeft;
        QString label;
    } cases[] = {
            {"no status", std::nullopt, 3, u"Weekly"_s},
            {"risk without days", BudgetStatus::risk, std::nullopt, u"Risk · 0 days left"_s},
            {"over", BudgetStatus::over, 2, u"Over budget"_s},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        CategoryBudget listed = budgetHistoryBudget(u"budget-dining"_s);
        listed.status = test.status;
        listed.daysLeft = test.daysLeft;
        // Beyond a full budget, so the history must cap it: 1.7 is shown as 1.0.
        listed.fraction = 1.7;
        m_vm.setBudgets({listed});
        const auto history = makeHistory(u"budget-dining"_s);
        EXPECT_EQ(history->periodLabel(), test.label);
        EXPECT_EQ(history->fraction(), 1.0);
        EXPECT_EQ(history->spentText(), u"$0.00 spent"_s);
    }
}

TEST_F(BudgetHistoryModelTest, ARefusedDeleteKeepsThePageAndSaysSo)
{
    m_vm.setBudgets({budgetHistoryBudget(u"budget-dining"_s)});
    const auto history = makeHistory(u"budget-dining"_s);
    QSignalSpy closes(history.get(), &BudgetHistoryModel::closeRequested);

    m_game.fail("DELETE", budgetHistoryBudgetPath);
    // The call only starts the request. isDeleting is already true when it returns, and the
    // outcome arrives once the event loop runs.
    history->deleteBudget();
    EXPECT_TRUE(history->isDeleting());
    ASSERT_TRUE(runUntil([&] { return !history->isDeleting(); }));
    EXPECT_EQ(history->deleteError(), u"Could not delete budget. Please try again."_s);
    EXPECT_EQ(closes.count(), 0);
    EXPECT_EQ(m_vm.budgets().size(), 1);

    m_game.answer("DELETE", budgetHistoryBudgetPath, nullptr);
    history->deleteBudget();
    // A second attempt clears the old error as it starts, before its own answer is in.
    EXPECT_TRUE(history->deleteError().isEmpty());
    ASSERT_TRUE(runUntil([&] { return closes.count() == 1; }));
}

TEST_F(BudgetHistoryModelTest, ThePageClosesAfterASheetOnlyWhenTheBudgetHasGone)
{
    // The demo budgets hold budget-dining; a replan that made a new id leaves the old one out.
    const struct
    {
        const char *name;
        QString id;
        bool closes;
    } cases[] = {
            {"kept", u"budget-dining"_s, false},
            {"replaced", u"replaced-dining"_s, true},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        const auto history = makeHistory(test.id);
        QSignalSpy closes(history.get(), &BudgetHistoryModel::closeRequested);
        history->refreshAfterReplan();
        EXPECT_TRUE(m_vm.isRefreshing());
        ASSERT_TRUE(runUntil([&] { return !m_vm.isRefreshing(); }));
        // Lets whatever was still queued when the refresh ended run, so that a late close request
        // is counted here and not after the check.
        QCoreApplication::processEvents();
        EXPECT_EQ(closes.count(), test.closes ? 1 : 0);

        // Each call decides afresh, so a budget that has gone asks for a second close (1 becomes
        // 2), while a kept one stays at 0.
        history->closeIfRemoved();
        EXPECT_EQ(closes.count(), test.closes ? 2 : 0);
    }
}

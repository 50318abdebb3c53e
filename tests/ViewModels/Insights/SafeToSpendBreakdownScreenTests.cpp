/*
 * Runs the breakdown screen and its settings sheet over a service that answers when a test tells
 * it to, so the states between a request and its answer can be checked. Loads and settings saves
 * wait in one queue and the account and bill switches in another; tests address a request by its
 * place in its queue, counted from 0. A test usually loads, answers with the shared sample
 * figures, then acts and answers again. A last test builds budget rows directly, without screen or
 * service.
 */
#include "ViewModels/Insights/SafeToSpendBreakdownScreen.h"

#include "Services/CurrencyStore.h"
#include "Services/FakeProfileService.h"
#include "Services/PendingAnswers.h"
#include "Services/SafeToSpendServicing.h"
#include "Shared/CurrencyFormatting.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RecordingWidgetCenter.h"
#include "TestSupport/RunTask.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;
using TestSupport::runTask;

namespace {

// Every request waits for the test.
class BreakdownScreenService final : public SafeToSpendServicing
{
public:
    QCoro::Task<SafeToSpendResponse> fetchSafeToSpend(Async::CancellationToken token) override
    {
        return fetches.next(std::move(token));
    }
    // Shares the queue with fetchSafeToSpend, so a save takes the next index after the loads
    // before it: with one load at 0, the first save is 1.
    QCoro::Task<SafeToSpendResponse> updateSettings(std::optional<QString>, std::optional<bool>,
                                                    Async::CancellationToken token) override
    {
        return fetches.next(std::move(token));
    }
    QCoro::Task<> setAccountIncluded(QString, bool, Async::CancellationToken token) override
    {
        co_await changes.next(std::move(token));
    }
    QCoro::Task<> setBillCommitted(QString, bool, Async::CancellationToken token) override
    {
        co_await changes.next(std::move(token));
    }

    TestSupport::PendingAnswers<SafeToSpendResponse> fetches;
    // The bool only marks that a change was answered; both methods that wait on it drop its value.
    TestSupport::PendingAnswers<bool> changes;
};

// The amounts are not a worked sum: 1200 less 80, 50, 30 and 100 would be 940, yet the result is
// given as 0, and -20 before the floor. The tests therefore expect the screen to show the
// service's results as they come and not to add up the lines itself.
SafeToSpendBreakdown breakdownScreenFigures()
{
    SafeToSpendBreakdown breakdown;
    breakdown.currency = u"USD"_s;
    breakdown.daysInWindow = 9;
    breakdown.windowLabel = u"until payday"_s;
    breakdown.startingBalance.total = u"1200"_s;
    // The first account has a blank institution and the second has no amount, for the checks on
    // how the rows word these gaps.
    breakdown.startingBalance.accounts = {{.id = u"everyday"_s,
                                           .name = u"Everyday"_s,
                                           .institution = u"  "_s,
                                           .amount = u"1200"_s,
                                           .includeInSafeToSpend = true},
                                          {.id = u"abroad"_s,
                                           .name = u"Abroad"_s,
                                           .institution = u"Bank"_s,
                                           .includeInSafeToSpend = false}};
    breakdown.incomeBeforePayday.total = u"0"_s;
    breakdown.upcomingBills.total = u"80"_s;
    SafeToSpendBreakdown::Bill saving;
    saving.id = u"fund"_s;
    saving.merchantName = u"Fund"_s;
    saving.total = u"50"_s;
    breakdown.savingsAndInvestmentPayments.total = u"50"_s;
    breakdown.savingsAndInvestmentPayments.items = {saving};
    breakdown.budgetsStillToSpend.included = true;
    breakdown.budgetsStillToSpend.total = u"30"_s;
    SafeToSpendBreakdown::BudgetLine line;
    line.budgetId = u"food"_s;
    line.category = u"food"_s;
    line.committed = u"30"_s;
    breakdown.budgetsStillToSpend.items = {line};
    breakdown.buffer = {u"100"_s, u"USD"_s, std::nullopt, std::nullopt, false};
    breakdown.safeToSpend = u"0"_s;
    breakdown.safeToSpendBeforeFloor = u"-20"_s;
    breakdown.perDay = u"0"_s;
    return breakdown;
}

class SafeToSpendBreakdownScreenTest : public LanguageTest
{
protected:
    // Fails whatever is still waiting while the service and screen exist, so that no coroutine is
    // left suspended on an answer when the fixture goes.
    void TearDown() override
    {
        m_service->fetches.failUnanswered();
        m_service->changes.failUnanswered();
        LanguageTest::TearDown();
    }

    // Answers the newest request, so one must have been made. The wait is for a first breakdown:
    // once one is shown the condition holds already and would prove nothing, which is why later
    // reloads wait on something else. A failed assertion here leaves this helper, not the test
    // that called it.
    void answerLoad(const SafeToSpendBreakdown &breakdown)
    {
        m_service->fetches.answer(m_service->fetches.count() - 1, SafeToSpendResponse {breakdown});
        ASSERT_TRUE(TestSupport::runUntil([&] { return m_screen.vm()->hasBreakdown(); }));
    }

    // Formats as the screen is expected to, with the store's display currency, so the expected
    // texts don't fix a symbol or a layout.
    QString money(double amount) const
    {
        return CurrencyFormatting::formatCurrency(amount, m_currencies->displayCurrency(),
                                                  u"USD"_s);
    }

    // The screen gets a plain pointer to this recorder, so the recorder has to be declared first
    // and thereby outlive it.
    TestSupport::RecordingWidgetCenter m_widgets;
    std::shared_ptr<BreakdownScreenService> m_service = std::make_shared<BreakdownScreenService>();
    std::shared_ptr<CurrencyStore> m_currencies
            = CurrencyStore::create(std::make_shared<FakeProfileService>());
    SafeToSpendBreakdownScreen m_screen {m_service, m_currencies, &m_widgets};
};

TEST_F(SafeToSpendBreakdownScreenTest, TheLinesCarryTheirSignsAndTheShortfallIsSpoken)
{
    // Attached before the load so that the first filling of the lists is checked as well. Each
    // tester is a child of its list and is deleted with it.
    for (auto *list :
         {m_screen.accounts(), m_screen.bills(), m_screen.savings(), m_screen.budgets()})
        new QAbstractItemModelTester(list, QAbstractItemModelTester::FailureReportingMode::Fatal,
                                     list);
    m_screen.load();
    answerLoad(breakdownScreenFigures());

    const auto line = [&](const char *name) {
        return m_screen.lines().toMap().value(QString::fromLatin1(name)).toMap();
    };
    EXPECT_EQ(line("accounts").value(u"text"_s).toString(), u"+ "_s + money(1200));
    EXPECT_TRUE(line("accounts").value(u"adds"_s).toBool());
    EXPECT_EQ(line("bills").value(u"text"_s).toString(), u"- "_s + money(80));
    EXPECT_EQ(line("bills").value(u"spoken"_s).toString(), u"minus "_s + money(80));
    // A zero amount carries no sign, unlike the lines above. Income at zero is also a section the
    // screen hides.
    EXPECT_EQ(line("income").value(u"text"_s).toString(), money(0));
    EXPECT_FALSE(m_screen.showsIncome());
    EXPECT_TRUE(m_screen.showsSavings());
    EXPECT_FALSE(m_screen.showsRepayments());
    EXPECT_TRUE(m_screen.showsBudgets());
    EXPECT_EQ(m_screen.bufferNote(), u"Not converted: no exchange rate today"_s);
    // The 20 comes from the -20 before the floor, shown without its sign; the result itself stays
    // at 0.
    EXPECT_EQ(m_screen.shortfallLine(), u"Short by "_s + money(20));
    // The first amount stands twice because the total and the amount per day are both 0 in the
    // sample.
    EXPECT_EQ(m_screen.resultSpoken(),
              u"Safe to spend, %1, %1 a day for 9 days. Short by %2"_s.arg(money(0), money(20)));
    EXPECT_EQ(
            m_screen.explanation(),
            u"What you can spend for the 9 days until payday, worked out from the lines below."_s);

    const auto accounts = m_screen.accounts();
    ASSERT_EQ(accounts->rowCount(), 2);
    // Looks a role up by name, as a view would. An unknown name gives role 0, the display role,
    // and no error, so a misspelt one shows up as a wrong value.
    const auto role = [](KeyedListModelBase *list, int row, const char *name) {
        return list->data(list->index(row), list->roleNames().key(name));
    };
    EXPECT_EQ(role(accounts, 0, "institution").toString(), QString());
    EXPECT_EQ(role(accounts, 1, "amountText").toString(), u"Balance unavailable"_s);
    EXPECT_EQ(role(accounts, 1, "note").toString(), u"No exchange rate today"_s);
}

TEST_F(SafeToSpendBreakdownScreenTest, ASwitchShowsTheWantedValueAndWaitsForTheChangeAndReload)
{
    m_screen.load();
    answerLoad(breakdownScreenFigures());
    const auto role = [&](int row, const char *name) {
        const auto list = m_screen.accounts();
        return list->data(list->index(row), list->roleNames().key(name)).toBool();
    };

    // The row takes the wanted value before the service has answered, with pending set to mark it
    // as unconfirmed.
    m_screen.setAccountIncluded(u"everyday"_s, false);
    EXPECT_FALSE(role(0, "included"));
    EXPECT_TRUE(role(0, "pending"));
    // The answered change is what starts the second fetch; until that one is answered too, the row
    // stays pending.
    m_service->changes.answer(0, true);
    ASSERT_TRUE(TestSupport::runUntil([&] { return m_service->fetches.count() == 2; }));
    EXPECT_TRUE(role(0, "pending")) << "the switch waits for the reload too";
    auto reloaded = breakdownScreenFigures();
    // The reload has to carry the new value, since after it the row is checked for what the
    // service says and no longer for what was asked.
    reloaded.startingBalance.accounts[0].includeInSafeToSpend = false;
    m_service->fetches.answer(1, SafeToSpendResponse {reloaded});
    ASSERT_TRUE(TestSupport::runUntil([&] { return !role(0, "pending"); }));
    EXPECT_FALSE(role(0, "included"));
}

TEST_F(SafeToSpendBreakdownScreenTest, OpenSectionsStayOpenAcrossReloads)
{
    m_screen.load();
    answerLoad(breakdownScreenFigures());
    m_screen.setAccountsExpanded(true);
    m_screen.toggleBudget(u"food"_s);
    const auto expanded = [&] {
        const auto list = m_screen.budgets();
        return list->data(list->index(0), list->roleNames().key("expanded")).toBool();
    };
    EXPECT_TRUE(expanded());

    m_screen.load();
    m_service->fetches.answer(1, SafeToSpendResponse {breakdownScreenFigures()});
    // The old breakdown stays during a reload, so the end of loading is the sign that the second
    // answer is in.
    ASSERT_TRUE(TestSupport::runUntil([&] { return !m_screen.vm()->isLoading(); }));
    EXPECT_TRUE(m_screen.accountsExpanded());
    EXPECT_TRUE(expanded());
    // Closing takes a single toggle, which shows that the reload kept the open state itself and
    // not just the look of the row.
    m_screen.toggleBudget(u"food"_s);
    EXPECT_FALSE(expanded());
}

TEST_F(SafeToSpendBreakdownScreenTest, ASettingsSaveShowsTheSavedBreakdownAtOnceThenClosesTheSheet)
{
    m_screen.load();
    answerLoad(breakdownScreenFigures());
    // Made without a parent, so the test owns the sheet and frees it.
    const std::unique_ptr<SafeToSpendSettingsSheetModel> sheet(m_screen.settingsSheet(nullptr));
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->form()->currency(), u"USD"_s);
    EXPECT_EQ(sheet->form()->bufferText(), u"100"_s);
    QSignalSpy finished(sheet.get(), &SafeToSpendSettingsSheetModel::finished);

    // A refusal keeps the sheet open and the breakdown as it was.
    sheet->form()->setBufferText(u"250"_s);
    // The second call comes while the first save is running and sends nothing: the load and one
    // save make 2 requests.
    sheet->save();
    sheet->save();
    ASSERT_EQ(m_service->fetches.count(), 2);
    m_service->fetches.fail(1);
    ASSERT_TRUE(TestSupport::runUntil([&] { return !sheet->form()->isSaving(); }));
    // The refusal has to leave a message in the form, no finished signal and the old buffer of 100
    // on the screen.
    EXPECT_FALSE(sheet->form()->error().value_or(QString()).isEmpty());
    EXPECT_EQ(finished.size(), 0);
    EXPECT_EQ(m_screen.vm()->breakdown()->buffer.amount, u"100"_s);

    SafeToSpendBreakdown saved = breakdownScreenFigures();
    saved.buffer.amount = u"250"_s;
    sheet->save();
    // Index 2 is the repeated save. Its answer brings the whole breakdown, so the new buffer shows
    // without another fetch.
    m_service->fetches.answer(2, SafeToSpendResponse {saved});
    ASSERT_TRUE(TestSupport::runUntil([&] { return finished.size() == 1; }));
    EXPECT_EQ(m_screen.vm()->breakdown()->buffer.amount, u"250"_s);
    // One widget reload in all, over the load, the refused save and the accepted one.
    EXPECT_EQ(m_widgets.reloads.load(), 1);
}

TEST_F(SafeToSpendBreakdownScreenTest, ASaveOutlivesItsSheetAndAnOlderLoadDoesNotUndoIt)
{
    m_screen.load();
    answerLoad(breakdownScreenFigures());
    {
        // The sheet is destroyed at the end of this block with its save still unanswered, so the
        // answer has to reach the screen without it.
        const std::unique_ptr<SafeToSpendSettingsSheetModel> sheet(m_screen.settingsSheet(nullptr));
        sheet->form()->setBufferText(u"250"_s);
        sheet->save();
    }
    // A reload starts before the save's answer and ends after it.
    m_screen.load();
    // Index 0 is the first load, 1 the save and 2 the reload. Answering 1 before 2 makes the
    // reload end last with the old buffer of 100.
    ASSERT_EQ(m_service->fetches.count(), 3);
    SafeToSpendBreakdown saved = breakdownScreenFigures();
    saved.buffer.amount = u"250"_s;
    m_service->fetches.answer(1, SafeToSpendResponse {saved});
    ASSERT_TRUE(TestSupport::runUntil(
            [&] { return m_screen.vm()->breakdown()->buffer.amount == u"250"_s; }));
    m_service->fetches.answer(2, SafeToSpendResponse {breakdownScreenFigures()});
    // The check below means something only once the late reload has ended; before that, 250 would
    // be there anyway.
    ASSERT_TRUE(TestSupport::runUntil([&] { return !m_screen.vm()->isLoading(); }));
    EXPECT_EQ(m_screen.vm()->breakdown()->buffer.amount, u"250"_s);
}

TEST(BreakdownBudgetRowTest, ASharedLineNamesItsBudgetWithTheShareNote)
{
    // A shared line leads with the shared budget's name and puts the category in the note. When
    // that name is blank or the same as the category label, the label leads and the note is just
    // the share, so "Groceries (Groceries, your share)" cannot appear.
    const struct
    {
        const char *name;
        std::optional<QString> sharedBudgetName;
        bool shared;
        QString title;
    } cases[] = {
            {"own budget", std::nullopt, false, u"Groceries"_s},
            {"shared, named", u"House food"_s, true, u"House food (Groceries, your share)"_s},
            {"shared, blank name", u"  "_s, true, u"Groceries (your share)"_s},
            {"shared, named as its category", u"Groceries"_s, true, u"Groceries (your share)"_s},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        SafeToSpendBreakdown::BudgetLine line;
        line.budgetId = u"b1"_s;
        line.category = u"groceries"_s;
        line.categoryLabel = u"Groceries"_s;
        line.committed = u"30"_s;
        line.sharedBudgetName = test.sharedBudgetName;
        // The id is set for the blank name too, so that row must still count as shared although it
        // has no name to show.
        if (test.shared)
            line.sharedBudgetId = u"s1"_s;
        const BreakdownBudgetRow row = BreakdownBudgetRow::from(line, {u"USD"_s, u"USD"_s}, false);
        EXPECT_EQ(row.title, test.title);
        EXPECT_EQ(row.isShared, test.shared);
        // The label for opening goes by the category in every case, even where the title leads
        // with "House food".
        EXPECT_EQ(row.openLabel, u"Open the Groceries budget"_s);
    }
}

} // namespace

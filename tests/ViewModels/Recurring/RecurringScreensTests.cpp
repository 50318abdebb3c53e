/*
 * Tests what a view binds to: the recurring expenses screen, the detail screen, and the value
 * types that turn a charge or a transaction into rows, figures and reminder choices. SetUp fills a
 * real RecurringExpenseStore directly, so screens have rows before any request and the first
 * request of a kind has index 0. Where a test keeps no task from a call such as confirm or
 * confirmRemoval, it settles the request and lets runUntil wait for the result to show. Time comes
 * from a clock that reads the fixture's now, and language from the stored choice, which TearDown
 * resets.
 */
#include "ViewModels/Components/DayClock.h"
#include "ViewModels/Recurring/RecurringDetailFigure.h"
#include "ViewModels/Recurring/RecurringExpenseDetailScreen.h"
#include "ViewModels/Recurring/RecurringExpenseListRow.h"
#include "ViewModels/Recurring/RecurringExpenseTransactionsViewModel.h"
#include "ViewModels/Recurring/RecurringExpensesScreen.h"
#include "ViewModels/Recurring/RecurringExpensesViewModel.h"
#include "ViewModels/Recurring/RecurringReminderChoice.h"
#include "ViewModels/Recurring/RecurringTransactionEntry.h"

#include "Services/PaydayProviding.h"
#include "Services/PendingAnswers.h"
#include "Services/RecurringExpenseStore.h"
#include "Shared/AppTranslator.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/PendingRecurringService.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace Qt::StringLiterals;
using TestSupport::PendingRecurringService;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace RecurringScreensTests {

// Leaves the count, annual total, reminder and label unset, which the row and figure tests rely on
// for their fallbacks. The amount is 42.50 unless a test changes it.
RecurringExpense charge(const char *merchant, bool confirmed, std::optional<QString> nextExpected)
{
    return {.id = QUuid::createUuid(),
            .merchantName = QString::fromLatin1(merchant),
            .averageAmount = u"42.50"_s,
            .frequency = RecurringFrequency::monthly,
            .nextExpected = std::move(nextExpected),
            .confirmed = confirmed};
}

// A pay day request stays open until a test settles it through answers; TearDown fails what is
// left.
class PendingPayday final : public PaydayProviding
{
public:
    QCoro::Task<PayDayAnswer> fetchNextPayDate(Async::CancellationToken token) override
    {
        return answers.next(std::move(token));
    }

    TestSupport::PendingAnswers<PayDayAnswer> answers;
};

// English, the store filled as the home screen would fill it.
class RecurringScreenTest : public LanguageTest
{
protected:
    void SetUp() override
    {
        // The base fixture goes first, so the translator is refreshed with the language it sets
        // up. apply then fills the store without a request, and the rows follow the order given
        // here: City Water, Gym, Undated.
        LanguageTest::SetUp();
        AppTranslator::shared()->refresh();
        store->apply({.expenses = {water, gym, undated},
                      .summary = {.totalConfirmedThisMonth = u"60.00"_s}});
    }

    void TearDown() override
    {
        // Open requests end first, while the store and the service are alive. The stored choice
        // then goes back to the system's language and the translator is refreshed, because the
        // shared translator outlives a single test.
        service->lists.failUnanswered();
        service->summaries.failUnanswered();
        service->actions.failUnanswered();
        payday->answers.failUnanswered();
        storeChoice(u"system"_s);
        AppTranslator::shared()->refresh();
        LanguageTest::TearDown();
    }

    QStringList rowNames(RecurringExpensesScreen &screen)
    {
        QStringList names;
        for (int row = 0; row < screen.expenses()->count(); ++row)
            names.append(screen.expenses()->get(row).value(u"merchantName"_s).toString());
        return names;
    }

    // Gives the row of a day in the grid, or -1 when no cell carries it. Look the row up again
    // after a month change, since the month and the first weekday decide where a day stands.
    int cellOfDay(RecurringExpensesScreen &screen, int day)
    {
        for (int row = 0; row < screen.days()->count(); ++row) {
            if (screen.days()->get(row).value(u"day"_s).toInt() == day)
                return row;
        }
        return -1;
    }

    // Two charges due on the same day, one unconfirmed and one confirmed, and a third with no day,
    // which shows in the full list but not under a picked day.
    const RecurringExpense water = charge("City Water", false, u"2026-06-10"_s);
    const RecurringExpense gym = charge("Gym", true, u"2026-06-10"_s);
    const RecurringExpense undated = charge("Undated", true, std::nullopt);
    std::shared_ptr<PendingRecurringService> service = std::make_shared<PendingRecurringService>();
    std::shared_ptr<RecurringExpenseStore> store = std::make_shared<RecurringExpenseStore>(service);
    std::shared_ptr<PendingPayday> payday = std::make_shared<PendingPayday>();
    // Noon on 17 June until a test moves it.
    QDateTime now {QDate(2026, 6, 17), QTime(12, 0)};
    // The lambda reads now at each call, so a test moves time by assigning now and calling
    // check(). Declared after now, which is therefore set before the clock can ask for it.
    std::shared_ptr<DayClock> clock = std::make_shared<DayClock>([this] { return now; });
};

TEST_F(RecurringScreenTest, TappingADayNarrowsTheListAndTappingItAgainOrClearingWidensIt)
{
    RecurringExpensesScreen screen({store, payday, clock, Qt::Monday});
    // Stays attached for the whole test and aborts the run if the model breaks Qt's rules for item
    // models while the steps change it.
    QAbstractItemModelTester days(screen.days(),
                                  QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester rows(screen.expenses(),
                                  QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ(screen.weekdaySymbols().front(), u"M"_s);
    EXPECT_EQ(screen.monthTitle(), u"June 2026"_s);
    EXPECT_EQ(screen.listTitle(), u"All Recurring"_s);
    EXPECT_EQ(rowNames(screen), (QStringList {u"City Water"_s, u"Gym"_s, u"Undated"_s}));

    const int tenth = cellOfDay(screen, 10);
    // One screen goes through all the steps, so each starts from the state the previous one left.
    // 1 June 2026 is a Monday and the week starts on Monday here, so the blanks come after the
    // 30th and the last cell is one of them; tapping it selects nothing.
    const struct
    {
        const char *name;
        std::function<void()> act;
        QString title;
        QStringList names;
    } steps[] = {
            {"tap the 10th",
             [&] { screen.tapDay(tenth); },
             u"Due on Jun 10"_s,
             {u"City Water"_s, u"Gym"_s}},
            {"tap it again",
             [&] { screen.tapDay(tenth); },
             u"All Recurring"_s,
             {u"City Water"_s, u"Gym"_s, u"Undated"_s}},
            {"tap an empty day",
             [&] { screen.tapDay(cellOfDay(screen, 11)); },
             u"Due on Jun 11"_s,
             {}},
            {"clear",
             [&] { screen.clearSelection(); },
             u"All Recurring"_s,
             {u"City Water"_s, u"Gym"_s, u"Undated"_s}},
            {"tap a blank cell",
             [&] { screen.tapDay(screen.days()->count() - 1); },
             u"All Recurring"_s,
             {u"City Water"_s, u"Gym"_s, u"Undated"_s}},
            {"tap, then move a month",
             [&] {
                 screen.tapDay(tenth);
                 screen.moveMonth(1);
             },
             u"All Recurring"_s,
             {u"City Water"_s, u"Gym"_s, u"Undated"_s}},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        EXPECT_EQ(screen.listTitle(), step.title);
        EXPECT_EQ(rowNames(screen), step.names);
    }
    // The text depends on the selection, not on whether there are rows: three are listed here, and
    // it still gives the wording for a list without a pick.
    EXPECT_EQ(screen.emptyText(), u"No recurring expenses detected yet."_s);
    screen.moveMonth(-1);
    screen.tapDay(cellOfDay(screen, 11));
    EXPECT_EQ(screen.emptyText(), u"No charges due on this date."_s);
    EXPECT_TRUE(screen.days()->get(cellOfDay(screen, 11)).value(u"isSelected"_s).toBool());
    EXPECT_TRUE(screen.days()->get(cellOfDay(screen, 10)).value(u"hasConfirmed"_s).toBool());
    EXPECT_TRUE(screen.days()->get(cellOfDay(screen, 17)).value(u"isToday"_s).toBool());
}

TEST_F(RecurringScreenTest, AScreenLeftOpenPastMidnightRingsTheNewToday)
{
    // Set before the screen is built, because the screen takes its first month from the clock.
    now = QDateTime(QDate(2026, 6, 30), QTime(23, 59));
    RecurringExpensesScreen screen({store, payday, clock, Qt::Monday});
    // Collects all marked cells instead of stopping at one, so an old ring left beside the new one
    // would show as a second number.
    const auto today = [&] {
        QList<int> days;
        for (int row = 0; row < screen.days()->count(); ++row) {
            if (screen.days()->get(row).value(u"isToday"_s).toBool())
                days.append(screen.days()->get(row).value(u"day"_s).toInt());
        }
        return days;
    };
    EXPECT_EQ(today(), QList {30});
    // The screen stays on June while the clock moves. At 00:00 on 1 July no day of June is today,
    // so the list is empty; back on 30 June the mark returns.
    const struct
    {
        const char *name;
        QDateTime now;
        QList<int> today;
    } steps[] = {
            {"a minute later, the next month", QDateTime(QDate(2026, 7, 1), QTime(0, 0)), {}},
            {"back to June", QDateTime(QDate(2026, 6, 30), QTime(9, 0)), {30}},
            {"the next morning, June shown", QDateTime(QDate(2026, 7, 1), QTime(9, 0)), {}},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.name);
        now = step.now;
        clock->check();
        EXPECT_EQ(today(), step.today);
    }
    screen.moveMonth(1);
    EXPECT_EQ(today(), QList {1});
    now = QDateTime(QDate(2026, 7, 2), QTime(0, 0, 1));
    clock->check();
    EXPECT_EQ(today(), QList {2});
}

TEST_F(RecurringScreenTest, RefreshLetsGoOfThePickedDayBeforeTheReloadAnswers)
{
    RecurringExpensesScreen screen({store, payday, clock, Qt::Sunday});
    screen.tapDay(cellOfDay(screen, 10));
    ASSERT_TRUE(screen.hasSelection());
    // The selection goes within the call itself. Dropping it only after the answers would leave
    // the old filter over the list during the reload.
    auto refreshing = screen.refresh();
    EXPECT_FALSE(screen.hasSelection()) << "before any answer";
    EXPECT_EQ(screen.listTitle(), u"All Recurring"_s);
    service->lists.answer(0, {.count = 1, .results = {water}});
    service->summaries.answer(0, {.totalConfirmedThisMonth = u"0.00"_s});
    payday->answers.answer(0, {.tellsPayDay = true, .day = QDate(2026, 6, 25).startOfDay()});
    runTask(std::move(refreshing));
    EXPECT_EQ(rowNames(screen), QStringList {u"City Water"_s});
    EXPECT_TRUE(screen.days()->get(cellOfDay(screen, 25)).value(u"isPayday"_s).toBool());
}

TEST_F(RecurringScreenTest, ConfirmingShowsTheRowBusyAndASecondPressSendsNothing)
{
    RecurringExpensesScreen screen({store, payday, clock, Qt::Sunday});
    const QString id = water.id.toString(QUuid::WithoutBraces);
    screen.confirm(id);
    EXPECT_TRUE(screen.expenses()->get(0).value(u"isConfirming"_s).toBool());
    // The row is already busy, so this press must not reach the service; the single sent id stands
    // for both.
    screen.confirm(id);
    EXPECT_EQ(service->sentIds.size(), 1);
    service->actions.answer(0, true);
    // The totals requested after a confirmation may fail without undoing it: the row still turns
    // confirmed and loses its confirm action.
    service->summaries.failUnanswered();
    ASSERT_TRUE(
            runUntil([&] { return !screen.expenses()->get(0).value(u"isConfirming"_s).toBool(); }));
    EXPECT_TRUE(screen.expenses()->get(0).value(u"confirmed"_s).toBool());
    EXPECT_EQ(screen.expenses()->get(0).value(u"actions"_s).toStringList(),
              QStringList {u"remove"_s});
}

TEST_F(RecurringScreenTest, RemovalAsksFirstAndCancelKeepsTheCharge)
{
    RecurringExpensesScreen screen({store, payday, clock, Qt::Sunday});
    EXPECT_EQ(screen.removalTitle(), u"Remove this payment?"_s);
    // Asking only remembers the charge. Nothing is sent before confirmRemoval, and cancelRemoval
    // forgets the charge without touching the list.
    screen.requestRemoval(water.id.toString(QUuid::WithoutBraces));
    EXPECT_TRUE(screen.hasPendingRemoval());
    EXPECT_EQ(screen.removalTitle(), u"Remove City Water?"_s);
    EXPECT_TRUE(service->sentIds.isEmpty());
    screen.cancelRemoval();
    EXPECT_FALSE(screen.hasPendingRemoval());
    EXPECT_EQ(screen.expenses()->count(), 3);

    screen.requestRemoval(water.id.toString(QUuid::WithoutBraces));
    // The pending state ends at once, not when the answer arrives, so the question is gone while
    // the request still runs.
    screen.confirmRemoval();
    EXPECT_FALSE(screen.hasPendingRemoval());
    ASSERT_EQ(service->sentIds.size(), 1);
    service->actions.fail(0);
    ASSERT_TRUE(runUntil([&] { return !screen.error().isEmpty(); }));
    EXPECT_EQ(screen.error(), u"Failed to remove. Try again."_s);
    EXPECT_EQ(screen.expenses()->count(), 3) << "a failed removal loses nothing";
}

// A failure on screen stays the same failure across a change of language, and reads in the new
// one.
TEST_F(RecurringScreenTest, AShownFailureFollowsTheLanguage)
{
    RecurringExpensesScreen screen({store, payday, clock, Qt::Sunday});
    screen.requestRemoval(water.id.toString(QUuid::WithoutBraces));
    screen.confirmRemoval();
    service->actions.fail(0);
    ASSERT_TRUE(runUntil([&] { return !screen.error().isEmpty(); }));
    // Created after the failure has arrived, so it counts only signals that come with the language
    // changes.
    QSignalSpy announced(&screen, &RecurringExpensesScreen::errorChanged);
    const struct
    {
        const char *language;
        QString error;
    } steps[] = {
            {"es", u"No se pudo quitar. Vuelve a intentarlo."_s},
            {"en", u"Failed to remove. Try again."_s},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.language);
        const qsizetype before = announced.count();
        storeChoice(QString::fromLatin1(step.language));
        AppTranslator::shared()->refresh();
        EXPECT_GT(announced.count(), before);
        EXPECT_EQ(screen.error(), step.error);
    }
}

TEST_F(RecurringScreenTest, ARowShowsItsChargeAndOffersConfirmOnlyWhileUnconfirmed)
{
    // Edge values in one charge: 12,50 with a comma does not read as a number and gives 0, and a
    // reminder of 0 days is one on the day itself, so hasReminder has to test for a value, not for
    // one above zero.
    RecurringExpense counted = charge("Counted", false, u"2026-06-10T23:30:00Z"_s);
    counted.averageAmount = u"12,50"_s;
    counted.occurrenceCount = 12;
    counted.reminderDaysBefore = 0;
    // An occurrence count of -1 stands for no count, which keeps it apart from a real 0.
    const struct
    {
        const char *name;
        RecurringExpense expense;
        double amount;
        int occurrences;
        bool hasReminder;
        bool hasNext;
        QStringList actions;
    } cases[] = {
            {"unconfirmed", water, 42.5, -1, false, true, {u"confirm"_s, u"remove"_s}},
            {"confirmed", gym, 42.5, -1, false, true, {u"remove"_s}},
            {"unreadable amount, a count and a reminder on the day",
             counted,
             0,
             12,
             true,
             true,
             {u"confirm"_s, u"remove"_s}},
            {"no next day", undated, 42.5, -1, false, false, {u"remove"_s}},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto row = RecurringExpenseListRow::from(c.expense, false);
        EXPECT_EQ(row.amount, c.amount);
        EXPECT_EQ(row.occurrenceCount, c.occurrences);
        EXPECT_EQ(row.hasReminder, c.hasReminder);
        EXPECT_EQ(row.nextExpected.isValid(), c.hasNext);
        EXPECT_EQ(row.actions, c.actions);
        EXPECT_EQ(row.frequency, u"Monthly"_s);
    }
}

TEST_F(RecurringScreenTest, AReminderReadsItsLeadTimeAndChecksOnlyAChoiceItIs)
{
    // Five days is a lead time the label can word but the list does not offer, so the choices stay
    // 0, 1, 2, 3 and 7 with none checked. No reminder must not check 0 either, as that is the
    // setting for the day itself.
    const struct
    {
        const char *name;
        std::optional<int> daysBefore;
        QString label;
        std::optional<int> checked;
    } cases[] = {
            {"none", std::nullopt, u"Off"_s, std::nullopt},
            {"on the day", 0, u"On the day"_s, 0},
            {"one day", 1, u"1 day before"_s, 1},
            {"a week", 7, u"7 days before"_s, 7},
            {"not a choice", 5, u"5 days before"_s, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RecurringReminderChoice::reminderLabel(c.daysBefore), c.label);
        const auto choices = RecurringReminderChoice::choices(c.daysBefore);
        QList<int> days;
        std::optional<int> checked;
        for (const auto &choice : choices) {
            days.append(choice.id);
            if (choice.isChecked)
                checked = choice.id;
        }
        EXPECT_EQ(days, (QList<int> {0, 1, 2, 3, 7}));
        EXPECT_EQ(checked, c.checked);
    }
}

TEST_F(RecurringScreenTest, TheFiguresFallBackToTheLoadedCountAndLeaveOutAnUnreadableAnnualTotal)
{
    RecurringExpense counted = water;
    counted.occurrenceCount = 12;
    counted.annualTotal = u"510.00"_s;
    RecurringExpense unreadableAnnual = water;
    unreadableAnnual.annualTotal = u"about 500"_s;
    // Each case passes a loaded count of 3 and a total of 20. A charge without its own count shows
    // 3×, the counted one keeps 12×. The annual total stands in the middle only if it reads as a
    // number, so the occurrences stay first and the total spent last.
    const struct
    {
        const char *name;
        RecurringExpense expense;
        QStringList ids;
        QString count;
    } cases[] = {
            {"the service's count and the annual total",
             counted,
             {u"occurrences"_s, u"annualTotal"_s, u"totalSpent"_s},
             u"12×"_s},
            {"no count: the loaded transactions",
             water,
             {u"occurrences"_s, u"totalSpent"_s},
             u"3×"_s},
            {"an annual total that is no number",
             unreadableAnnual,
             {u"occurrences"_s, u"totalSpent"_s},
             u"3×"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        const auto figures = RecurringDetailFigure::figures(c.expense, 3, Decimal::fromInt(20));
        QStringList ids;
        for (const auto &figure : figures)
            ids.append(figure.id);
        EXPECT_EQ(ids, c.ids);
        EXPECT_EQ(figures.front().count, c.count);
        EXPECT_EQ(figures.back().amount, 20);
        EXPECT_EQ(figures.back().caption, u"Total spent"_s);
    }
    EXPECT_EQ(RecurringDetailFigure::figures(counted, 0, Decimal()).at(1).amount, 510);
}

// A reader hears the count in words where the screen shows "12×", in the plural form the count
// takes in each language.
TEST_F(RecurringScreenTest, TheCountIsSpokenInWordsWithItsPluralForm)
{
    // A count of 0 is still a count: it is spoken as 0 times and does not fall back to the 3
    // passed in. Both languages use the plural form for it.
    const struct
    {
        int occurrences;
        QString english;
        QString spanish;
    } cases[] = {
            {1, u"1 time"_s, u"1 vez"_s},
            {12, u"12 times"_s, u"12 veces"_s},
            {0, u"0 times"_s, u"0 veces"_s},
    };
    for (const auto &[occurrences, english, spanish] : cases) {
        SCOPED_TRACE(occurrences);
        RecurringExpense expense = water;
        expense.occurrenceCount = occurrences;
        storeChoice(u"en"_s);
        EXPECT_EQ(RecurringDetailFigure::figures(expense, 3, {}).front().spokenCount, english);
        storeChoice(u"es"_s);
        EXPECT_EQ(RecurringDetailFigure::figures(expense, 3, {}).front().spokenCount, spanish);
        // water has no annual total, so index 1 is the total spent.
        EXPECT_EQ(RecurringDetailFigure::figures(expense, 3, Decimal()).at(1).spokenCount,
                  QString())
                << "an amount is said as it is shown";
    }
}

TEST_F(RecurringScreenTest, ATransactionRowWritesOneMinusBeforeItsMagnitude)
{
    Transaction spent {.id = u"t1"_s, .transactionDate = u"2026-06-01"_s, .amount = u"-12.50"_s};
    // The name comes from the merchant, then the description, and hasName is false when both are
    // missing. The magnitude drops the sign, so -12.50 and 12.50 both give 12.5, while 12.50 EUR
    // is no number and gives 0. A missing or unknown category gives no tint and the repeat symbol.
    const struct
    {
        const char *name;
        std::optional<QString> merchant;
        std::optional<QString> description;
        std::optional<QString> category;
        QString amount;
        QString entryName;
        bool hasName;
        double magnitude;
        bool tinted;
    } cases[] = {
            {"negative from the service", u"Water Co"_s, u"DD WATER"_s, u"Groceries"_s, u"-12.50"_s,
             u"Water Co"_s, true, 12.5, true},
            {"description only", std::nullopt, u"DD WATER"_s, std::nullopt, u"12.50"_s,
             u"DD WATER"_s, true, 12.5, false},
            {"nothing to name it, amount unreadable", std::nullopt, std::nullopt,
             u"No such category"_s, u"12.50 EUR"_s, QString(), false, 0, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        spent.merchantName = c.merchant;
        spent.description = c.description;
        spent.category = c.category;
        spent.amount = c.amount;
        const auto entry = RecurringTransactionEntry::from(spent);
        EXPECT_EQ(entry.name, c.entryName);
        EXPECT_EQ(entry.hasName, c.hasName);
        EXPECT_EQ(entry.magnitude, c.magnitude);
        EXPECT_EQ(entry.tintLight.isValid(), c.tinted);
        if (!c.tinted) {
            EXPECT_EQ(entry.symbol, u"repeat"_s);
        }
    }
    Transaction next = spent;
    next.id = u"t2"_s;
    // The two differ only in their id, so isLast has to come from the position in the list.
    const auto entries = RecurringTransactionEntry::list({spent, next});
    ASSERT_EQ(entries.size(), 2);
    EXPECT_FALSE(entries.front().isLast) << "a divider under every row but the last";
    EXPECT_TRUE(entries.back().isLast);
}

// The detail screen over the test's store and a pattern fetch that waits for the test.
class RecurringDetailScreenTest : public RecurringScreenTest
{
protected:
    void TearDown() override
    {
        fetches.failUnanswered();
        RecurringScreenTest::TearDown();
    }

    // Points a new screen at a charge by id and leaves calling appear() to the test. The fetch
    // lambda holds this, so the screen must not outlive the fixture. It notes the pattern before
    // it waits, so patterns lists the requests in the order they were made.
    std::unique_ptr<RecurringExpenseDetailScreen> open(const RecurringExpense &expense)
    {
        auto transactions = std::make_unique<RecurringExpenseTransactionsViewModel>(
                [this](QString pattern, Async::CancellationToken token) {
                    patterns.append(pattern);
                    return fetches.next(std::move(token));
                });
        auto screen = std::make_unique<RecurringExpenseDetailScreen>(
                RecurringExpenseDetailScreen::Dependencies {store, std::move(transactions)});
        screen->setExpenseId(expense.id.toString(QUuid::WithoutBraces));
        return screen;
    }

    TestSupport::PendingAnswers<QList<Transaction>> fetches;
    QStringList patterns;
};

TEST_F(RecurringDetailScreenTest, TheTransactionsLoadByTheLabelElseTheMerchant)
{
    // A label wins over the merchant, giving PUREGYM for a charge whose merchant is Gym; City
    // Water has no label, so its merchant is used.
    RecurringExpense labelled = charge("Gym", true, std::nullopt);
    labelled.label = u"PUREGYM"_s;
    RecurringExpense emptyLabel = charge("Gym", true, std::nullopt);
    emptyLabel.label = QString();
    store->apply({.expenses = {labelled, emptyLabel, water},
                  .summary = {.totalConfirmedThisMonth = u"0"_s}});
    for (const auto &expense : {labelled, emptyLabel, water}) {
        auto screen = open(expense);
        screen->appear();
        EXPECT_EQ(screen->transactionsState()->phase(), ScreenState::Phase::Loading);
        // Each pass opens a new screen with its own fetch, so the newest request is the one to
        // answer: 0, then 1, then 2. An empty list ends in the Empty phase, not in an error.
        fetches.answer(fetches.count() - 1, {});
        ASSERT_TRUE(runUntil(
                [&] { return screen->transactionsState()->phase() == ScreenState::Phase::Empty; }));
    }
    EXPECT_EQ(patterns, (QStringList {u"PUREGYM"_s, u"Gym"_s, u"City Water"_s}));
}

TEST_F(RecurringDetailScreenTest, RemoveWaitsForTheChargesOtherRequestAndClosesOnlyOnceRemoved)
{
    auto screen = open(water);
    QAbstractItemModelTester figures(screen->figures(),
                                     QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester choices(screen->reminderChoices(),
                                     QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy closing(screen.get(), &RecurringExpenseDetailScreen::closeRequested);
    EXPECT_TRUE(screen->canRemove());
    // While this confirmation runs, remove() does nothing: the removal is neither sent nor kept
    // for later, which is why the next one has index 1.
    screen->confirm();
    EXPECT_TRUE(screen->isUpdating());
    EXPECT_FALSE(screen->canRemove());
    screen->remove();
    EXPECT_EQ(service->sentIds.size(), 1) << "no removal while the confirmation runs";
    service->actions.answer(0, true);
    ASSERT_TRUE(runUntil([&] { return screen->confirmed(); }));
    // The totals are failed, not answered, and removal becomes possible again all the same.
    service->summaries.failUnanswered();
    ASSERT_TRUE(runUntil([&] { return screen->canRemove(); }));

    screen->remove();
    service->actions.fail(1);
    ASSERT_TRUE(runUntil([&] { return !screen->error().isEmpty(); }));
    EXPECT_EQ(screen->error(), u"Failed to remove. Try again."_s);
    EXPECT_EQ(closing.count(), 0);

    screen->remove();
    service->actions.answer(2, true);
    // The confirmation asked for the first summary and the failed removal for none, so the second
    // belongs to this removal. Wait for it, since fail(1) needs a request to fail. The screen
    // closes even though the totals could not be fetched.
    ASSERT_TRUE(runUntil([&] { return service->summaries.count() == 2; }));
    service->summaries.fail(1);
    ASSERT_TRUE(runUntil([&] { return closing.count() == 1; }));
    EXPECT_FALSE(store->expense(water.id).has_value());
    EXPECT_EQ(screen->title(), u"City Water"_s) << "the copy it was opened with";
    EXPECT_TRUE(screen->error().isEmpty());
}

TEST_F(RecurringDetailScreenTest, AChargeTheStoreDoesNotHoldLeavesTheScreenEmpty)
{
    // Built but not put into the store, so the screen has nothing to act on: appear() fetches no
    // transactions and remove() sends no request.
    auto screen = open(charge("Gone", true, std::nullopt));
    EXPECT_FALSE(screen->isKnown());
    EXPECT_FALSE(screen->canRemove());
    screen->appear();
    screen->remove();
    EXPECT_TRUE(patterns.isEmpty());
    EXPECT_TRUE(service->sentIds.isEmpty());
}

} // namespace RecurringScreensTests

/*
 * Checks that the screens and models which need today's date take it from the installed clock. The
 * fixture stops that clock at noon UTC on 1 March 2031, and one table pairs each reader's name
 * with a function returning the day it came to, which the test compares with the clock's. Some
 * readers are free functions that build a model or its default dependencies; the others are
 * members of the fixture, since they go through its fake service, signed-in client and
 * preferences.
 */
#include "FakeService.h"
#include "Models/ChallengeCountdown.h"
#include "Models/PaginatedResponse.h"
#include "Models/Transaction.h"
#include "Models/UserChallenge.h"
#include "Platform/UserDefaults.h"
#include "Services/BankingService.h"
#include "Services/PaydayProviding.h"
#include "Services/PendingAnswers.h"
#include "Services/RecurringExpenseStore.h"
#include "TestSupport/FakeNotifications.h"
#include "TestSupport/HomeScreenDependencies.h"
#include "TestSupport/PendingRecurringService.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/ScopedPreferences.h"
#include "TestSupport/SignedInClient.h"
#include "TestSupport/StoppedClock.h"
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/Challenges/DailyReviewList.h"
#include "ViewModels/Components/CalendarPage.h"
#include "ViewModels/Components/ScreenState.h"
#include "ViewModels/Dashboard/DailyCheckIn.h"
#include "ViewModels/Dashboard/DashboardScreen.h"
#include "ViewModels/Dashboard/DashboardViewModel.h"
#include "ViewModels/Dashboard/HomeChallengeCard.h"
#include "ViewModels/Dashboard/HomeSheets.h"
#include "ViewModels/Goals/GoalsHost.h"
#include "ViewModels/Insights/CategoryTransactionsScreen.h"
#include "ViewModels/Recurring/RecurringExpensesViewModel.h"
#include "ViewModels/ScreenWiring.h"
#include "ViewModels/Tags/TagDetailViewModel.h"
#include "ViewModels/Tags/TagSummaryViewModel.h"
#include "ViewModels/Tax/TaxPayEntry.h"
#include "ViewModels/Tax/TaxPayForm.h"
#include "ViewModels/Tax/TaxPickScreen.h"
#include "ViewModels/Transactions/TransactionFiltersSheetModel.h"
#include "ViewModels/Transactions/TransactionsScreen.h"
#include "ViewModels/Transactions/TransactionsViewModel.h"

#include <QDate>
#include <QVariant>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace {

using namespace std::chrono;
using namespace Qt::StringLiterals;

// Years from any machine's clock, so a reader of the machine's day cannot pass by chance.
constexpr sys_seconds clockMoment = sys_days {year(2031) / March / 1} + hours(12);
// The day expected of every reader. Noon UTC is on this date from twelve hours behind UTC to just
// short of twelve ahead.
const QDate clockDay(2031, 3, 1);

// Leaves the pay date open: nothing here gives `answers` a value, so a model made over it is read
// in the state it starts with.
class NoPayday final : public PaydayProviding
{
public:
    QCoro::Task<PayDayAnswer> fetchNextPayDate(Async::CancellationToken token) override
    {
        return answers.next(std::move(token));
    }

    TestSupport::PendingAnswers<PayDayAnswer> answers;
};

QDate calendarPageFocus()
{
    const CalendarPage page;
    return QDate(page.year(), page.month(), page.focusedDay());
}

QDate calendarPageShowingNoDay()
{
    CalendarPage page;
    // First moves the page off the clock's month, from March 2031 to August 2030. Without this the
    // page would still stand on the expected day, and showing no day could do nothing and pass.
    page.turnMonths(-7);
    page.showMonthOf(QVariant());
    return QDate(page.year(), page.month(), page.focusedDay());
}

QDate recurringExpensesMonth()
{
    const RecurringExpensesViewModel model(
            std::make_shared<RecurringExpenseStore>(
                    std::make_shared<TestSupport::PendingRecurringService>()),
            std::make_shared<NoPayday>());
    return model.displayedMonth().date();
}

QDate newTaxPayDay()
{
    // With nothing to edit, the entry has to supply the date itself.
    return TaxPayEntry::editing(std::nullopt, std::nullopt).date.date();
}

QDate tagSummaryNow()
{
    // Dependencies made with no values still have a now(), and that default is what is read here.
    return TagSummaryViewModel::Dependencies {}.now().date();
}

QDate tagDetailNow()
{
    return TagDetailViewModel::Dependencies {}.now().date();
}

QDate taxPayFormLatestDay()
{
    TaxPayForm form;
    // A pay of long ago: the latest day it may take is today's.
    form.chooseDate(QDate(2001, 1, 1).startOfDay());
    return form.maximumDate().date();
}

QDate taxFiltersDay()
{
    TaxPickScreen screen;
    screen.openFilters();
    TransactionFiltersSheetModel *filters = screen.filtersSheet();
    // No end date was picked before, so the one read next is the sheet's own choice.
    filters->chooseToDate();
    return filters->toDate().toDateTime().date();
}

QDate goalsToday()
{
    return ScreenWiring<GoalsHost>::dependencies().today();
}

QDate categoryTransactionsLastDay()
{
    QString lastDay;
    // The standard day, with a request that keeps the last day asked for.
    auto dependencies = ScreenWiring<CategoryTransactionsScreen>::dependencies();
    // Only the request is replaced; the rest of the standard wiring stays, so the last day is
    // worked out as it is for the real screen. The empty page it answers lets the load finish.
    dependencies.fetch
            = [&lastDay](QString, QString, QString to,
                         Async::CancellationToken) -> QCoro::Task<PaginatedResponse<Transaction>> {
        lastDay = std::move(to);
        co_return {};
    };
    ScreenWiring<CategoryTransactionsScreen>::install([dependencies] { return dependencies; });
    {
        // Made after install(), so that the screen is wired with the recording request.
        CategoryTransactionsScreen screen;
        TestSupport::runTask(screen.load());
    }
    // If no request was made, lastDay is empty and gives an invalid date, which fails the
    // comparison.
    return QDate::fromString(lastDay, Qt::ISODate);
}

QDate transactionsScreenNow()
{
    return ScreenWiring<TransactionsScreen>::dependencies().now().date();
}

QDate transactionsFirstMonth()
{
    // The clock's day is the first of its month.
    const TransactionsViewModel model(std::make_shared<BankingService>());
    return model.selectedMonth().date();
}

QDate challengeCardToday()
{
    // Its countdown is the one it shows on the clock's day ("Ends today"), on no other day.
    const UserChallenge endingThen {.status = u"active"_s, .expiresAt = u"2031-03-01T12:00:00Z"_s};
    const ChallengeCountdown countdown {endingThen.status, endingThen.expiresAt};
    // The card gives words, not a date. Equal words return the clock's day and any others an
    // invalid date, so this reader fits the same comparison as the rest.
    return HomeChallengeCard::from(endingThen).countdown == countdown.label(clockDay.startOfDay())
            ? clockDay
            : QDate();
}

struct DayReader
{
    const char *name;
    // A std::function, because the fixture's readers are lambdas that capture `this` and stand in
    // the table beside plain functions.
    std::function<QDate()> read;
};

// Over a client of the fake service drawn up to the clock's moment, for the readers that ask it.
class DayClockReadersTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The service is started before its base URL goes to the shared client, which the later
        // loads send their requests through.
        m_fake.start();
        TestSupport::shareSignedInClient(m_fake.baseUrl());
    }

    // The day up to which yesterday's review asks for transactions.
    QDate dailyReviewLastDay()
    {
        DailyReviewList review;
        review.load();
        EXPECT_TRUE(TestSupport::runUntil(
                [&] { return review.state()->phase() != ScreenState::Phase::Loading; }));
        // The day is taken from the request as the service received it: the first to_date among
        // all requests so far. If there is none, the invalid date returned below fails the
        // comparison.
        for (const auto &request : m_fake.requests()) {
            for (const auto &[name, value] : request.query) {
                if (name == "to_date")
                    return QDate::fromString(QString::fromStdString(value), Qt::ISODate);
            }
        }
        return {};
    }

    // The home screen's model after a load, with the check-in it sends.
    DashboardViewModel &loadedHome()
    {
        const auto home = DashboardViewModel::shared();
        TestSupport::runTask(home->load());
        return *home;
    }

    // The moment is turned to local time before its date is taken, since a UTC date can differ
    // from the local one near midnight.
    QDate lastSyncDay() { return loadedHome().lastSyncedMoment().toLocalTime().date(); }

    QDate checkInDay()
    {
        // Called for what it leaves behind: the check-in's date in the preferences. When nothing
        // was stored, value_or() gives an invalid date and the comparison fails.
        loadedHome();
        return UserDefaults::standard()
                ->date(DailyCheckIn::lastCheckInKey)
                .value_or(QDateTime())
                .date();
    }

    QDate dailyPromptDay()
    {
        DashboardScreen screen(TestSupport::homeScreenDependencies(
                DashboardViewModel::shared(), std::make_shared<TestSupport::FakeNotifications>(),
                std::make_shared<TabRouter>(), RecurringExpenseStore::shared()));
        // Loads the same shared model the screen was given, so the prompt is decided over a loaded
        // home. The day is then read back from the preference kept for the last prompt.
        loadedHome();
        screen.decideDailyPrompt();
        const QString key = QString::fromLatin1(HomeSheets::lastDailyPromptKey);
        return UserDefaults::standard()->date(key).value_or(QDateTime()).date();
    }

    // Members are made in this order and destroyed in reverse: the clock has to come before the
    // service, which takes its time from it, and outlives it.
    const TestSupport::StoppedClock m_clock {clockMoment};
    TestSupport::ScopedPreferences m_preferences;
    FakeService m_fake {m_clock.serviceTime()};
};

TEST_F(DayClockReadersTest, EachReadsTodayFromTheInstalledClock)
{
    // The readers run in this order within one fixture, so requests and stored values pile up. The
    // daily review searches all requests made so far and therefore stands before the readers that
    // load home.
    const DayReader readers[] {
            {"the calendar page's first focus", calendarPageFocus},
            {"the calendar page shown no day", calendarPageShowingNoDay},
            {"the recurring expenses' first month", recurringExpensesMonth},
            {"a new tax pay's date", newTaxPayDay},
            {"the tax pay form's latest day", taxPayFormLatestDay},
            {"the tax filters' day", taxFiltersDay},
            {"the tag summary's now", tagSummaryNow},
            {"the tag detail's now", tagDetailNow},
            {"the daily review's last day",
             [this] {
                 return dailyReviewLastDay();
             }},
            {"the goals' today", goalsToday},
            {"a category's transactions' last day", categoryTransactionsLastDay},
            {"the transactions screen's now", transactionsScreenNow},
            {"the transactions' first month", transactionsFirstMonth},
            {"home's challenge card's today", challengeCardToday},
            {"the daily check-in's day",
             [this] {
                 return checkInDay();
             }},
            {"the daily prompt's day",
             [this] {
                 return dailyPromptDay();
             }},
            {"the last sync's day",
             [this] {
                 return lastSyncDay();
             }},
    };
    for (const DayReader &reader : readers)
        EXPECT_EQ(reader.read(), clockDay) << reader.name;
}

} // namespace

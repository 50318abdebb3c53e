#include "Services/PaydayProviding.h"
#include "Services/PendingAnswers.h"
#include "Services/RecurringExpenseStore.h"
#include "TestSupport/PendingRecurringService.h"
#include "TestSupport/StoppedClock.h"
#include "ViewModels/Components/CalendarPage.h"
#include "ViewModels/Recurring/RecurringExpensesViewModel.h"
#include "ViewModels/Tags/TagDetailViewModel.h"
#include "ViewModels/Tags/TagSummaryViewModel.h"
#include "ViewModels/Tax/TaxPayEntry.h"

#include <QDate>
#include <QVariant>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace {

using namespace std::chrono;

// Years from any machine's clock, so a reader of the machine's day cannot pass by chance.
constexpr sys_seconds clockMoment = sys_days {year(2031) / March / 1} + hours(12);
const QDate clockDay(2031, 3, 1);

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
    return TaxPayEntry::editing(std::nullopt, std::nullopt).date.date();
}

QDate tagSummaryNow()
{
    return TagSummaryViewModel::Dependencies {}.now().date();
}

QDate tagDetailNow()
{
    return TagDetailViewModel::Dependencies {}.now().date();
}

struct DayReader
{
    const char *name;
    std::function<QDate()> read;
};

TEST(DayClockReadersTest, EachReadsTodayFromTheInstalledClock)
{
    const TestSupport::StoppedClock clock(clockMoment);
    const DayReader readers[] {
            {"the calendar page's first focus", calendarPageFocus},
            {"the calendar page shown no day", calendarPageShowingNoDay},
            {"the recurring expenses' first month", recurringExpensesMonth},
            {"a new tax pay's date", newTaxPayDay},
            {"the tag summary's now", tagSummaryNow},
            {"the tag detail's now", tagDetailNow},
    };
    for (const DayReader &reader : readers)
        EXPECT_EQ(reader.read(), clockDay) << reader.name;
}

} // namespace

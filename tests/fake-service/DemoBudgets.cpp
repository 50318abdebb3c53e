#include "DemoBudgets.h"

#include "DemoPeriod.h"
#include "DemoRecords.h"
#include "DemoWire.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace Fake::DemoBudgets {

namespace {

using namespace std::chrono;

using Period = DemoPeriod;

struct Budget
{
    // As the budgets list ("user-budgets.json") names them.
    std::string_view id;
    std::string_view category;
    Period period;
};

constexpr std::array budgets {
        Budget {"budget-groceries", "Groceries", Period::monthly},
        Budget {"budget-dining", "Dining", Period::weekly},
        Budget {"budget-transport", "Transport", Period::fortnightly},
};

sys_days periodStartDay(const std::string &value)
{
    if (const auto day = DemoWire::dayOf(value))
        return *day;
    throw std::invalid_argument("\"period_start\" must be a day written yyyy-MM-dd, not \"" + value
                                + "\"");
}

// Weeks start on Monday; the current fortnight is the current week and the one before it.
sys_days currentStart(Period period, sys_days today)
{
    const year_month_day date(today);
    const auto monday = today - (weekday(today) - Monday);
    switch (period) {
    case Period::weekly:
        return monday;
    case Period::fortnightly:
        return monday - days(7);
    case Period::monthly:
        break;
    }
    return sys_days(date.year() / date.month() / 1);
}

} // namespace

std::optional<nlohmann::json>
transactions(const DemoLedger &ledger, const std::string &budgetId,
             const std::vector<std::pair<std::string, std::string>> &query,
             const std::string &baseUrl)
{
    const auto *budget = std::find_if(budgets.begin(), budgets.end(),
                                      [&](const Budget &each) { return each.id == budgetId; });
    if (budget == budgets.end())
        return std::nullopt;
    std::optional<sys_days> start;
    std::vector<std::pair<std::string, std::string>> filters {
            {"transaction_type", "debit"}, {"category", std::string(budget->category)}};
    for (const auto &[name, value] : query) {
        if (name == "period_start")
            start = periodStartDay(value);
        else if (name == "limit" || name == "offset")
            filters.emplace_back(name, value);
    }
    const sys_days from = start.value_or(currentStart(budget->period, ledger.lastDay()));
    filters.emplace_back("from_date", DemoWire::dayText(from));
    filters.emplace_back("to_date", DemoWire::dayText(lastDayOf(budget->period, from)));
    return DemoRecords::transactions(ledger, filters, baseUrl);
}

} // namespace Fake::DemoBudgets

#include "DemoPeriodOverview.h"

#include "DemoPeriod.h"
#include "DemoWire.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <optional>
#include <stdexcept>

namespace Fake::DemoPeriodOverview {

namespace {

using namespace std::chrono;
using nlohmann::json;

using Period = DemoPeriod;

Period periodOf(const std::string &type)
{
    if (type == "weekly")
        return Period::weekly;
    if (type == "fortnightly")
        return Period::fortnightly;
    if (type == "monthly")
        return Period::monthly;
    throw std::invalid_argument("\"period_type\" must be weekly, fortnightly or monthly, not \""
                                + type + "\"");
}

std::string typeText(Period period)
{
    switch (period) {
    case Period::weekly:
        return "weekly";
    case Period::fortnightly:
        return "fortnightly";
    case Period::monthly:
        break;
    }
    return "monthly";
}

// The first day of the period that holds `day`.
sys_days startHolding(Period period, sys_days day)
{
    switch (period) {
    case Period::weekly:
        // 1970-01-01, where the clock's days begin, was a Thursday.
        return day - days((day.time_since_epoch().count() % 7 + 7) % 7);
    case Period::fortnightly: {
        auto start = day;
        while (!DemoLedger::isPayday(start))
            start -= days(1);
        return start;
    }
    case Period::monthly:
        break;
    }
    const year_month_day date(day);
    return sys_days(date.year() / date.month() / 1);
}

// Cents per day of a limit over a period of that many days.
Cents scaled(Cents perPeriod, int periodDays, int days)
{
    return perPeriod * days / periodDays;
}

struct Line
{
    Cents projected = 0;
    Cents actual = 0;
};

// Spending that grows with the days gone: a share of the projection, a little over or under it
// by the period's own factor so that periods differ.
Line spending(Cents projected, int daysGone, int length, int factorPercent)
{
    return {projected, projected * daysGone / length * factorPercent / 100};
}

json budgetLine(const std::string &id, const std::string &budgetId, const std::string &category,
                const std::string &label, const Line &line)
{
    return {{"id", id},
            {"budgetId", budgetId},
            {"category", category},
            {"categoryLabel", label},
            {"projectedAmount", DemoWire::moneyText(line.projected)},
            {"actualSpend", DemoWire::moneyText(line.actual)},
            {"excess", DemoWire::moneyText(line.projected - line.actual)},
            {"status", line.actual > line.projected ? "over" : "on_track"}};
}

json otherLine(std::optional<std::string> category, const Line &line, int transactions, int bills)
{
    return {{"category", category ? json(*category) : json(nullptr)},
            {"categoryLabel", category ? json(*category) : json(nullptr)},
            {"actualSpend", DemoWire::moneyText(line.actual)},
            {"upcomingAmount", DemoWire::moneyText(line.projected - line.actual)},
            {"projectedAmount", DemoWire::moneyText(line.projected)},
            {"transactionCount", transactions},
            {"billCount", bills}};
}

} // namespace

json overview(const DemoLedger &ledger,
              const std::vector<std::pair<std::string, std::string>> &query)
{
    Period period = Period::fortnightly;
    std::optional<sys_days> requestedStart;
    for (const auto &[name, value] : query) {
        if (name == "period_type")
            period = periodOf(value);
        if (name == "period_start") {
            requestedStart = DemoWire::dayOf(value);
            if (!requestedStart)
                throw std::invalid_argument(
                        "\"period_start\" must be a day written yyyy-MM-dd, not \"" + value + "\"");
        }
    }
    const sys_days today = ledger.lastDay();
    const sys_days start = requestedStart.value_or(startHolding(period, today));
    const sys_days end = lastDayOf(period, start);
    const int length = int((end - start).count()) + 1;
    const int daysGone = int(std::clamp<long>((today - start).count() + 1, 0, length));
    const int factor = 85 + int(start.time_since_epoch().count() % 5) * 8;

    int paydays = 0;
    int paid = 0;
    for (auto day = start; day <= end; day += days(1)) {
        if (DemoLedger::isPayday(day)) {
            ++paydays;
            paid += day <= today ? 1 : 0;
        }
    }
    const Line salary {DemoLedger::netPay * paydays, DemoLedger::netPay * paid};
    const Line interest {scaled(12'00, 30, length), scaled(12'00, 30, daysGone)};

    const Line groceries = spending(scaled(600'00 * 12, 365, length), daysGone, length, factor);
    const Line transport = spending(scaled(150'00, 14, length), daysGone, length, 190 - factor);
    // The user's 60 % of the household's 1,500 a month.
    const Line household = spending(scaled(900'00 * 12, 365, length), daysGone, length, factor);

    json bills = json::array();
    Cents billsTotal = 0;
    Cents billsPaid = 0;
    for (const auto &bill : ledger.bills()) {
        using Kind = DemoLedger::Bill::Kind;
        if (bill.kind == Kind::dormantSubscription || bill.kind == Kind::investment)
            continue;
        const auto due = bill.dueDates(start, end);
        if (due.empty())
            continue;
        const Cents amount = bill.lowest;
        const auto upcoming
                = std::find_if(due.begin(), due.end(), [&](sys_days day) { return day > today; });
        billsTotal += amount * Cents(due.size());
        billsPaid += amount * Cents(upcoming - due.begin());
        bills.push_back({{"id", bill.id},
                         {"merchantName", bill.merchant},
                         {"category", bill.category},
                         {"categoryLabel", bill.category},
                         {"frequency", DemoWire::frequencyText(bill.frequency)},
                         {"confirmed", bill.confirmed},
                         {"nextDueDate",
                          DemoWire::dayText(upcoming != due.end() ? *upcoming : due.front())},
                         {"occurrencesInPeriod", due.size()},
                         {"amount", DemoWire::moneyText(amount)},
                         {"totalInPeriod", DemoWire::moneyText(amount * Cents(due.size()))}});
    }
    const Line billLine {billsTotal, billsPaid};
    const Line uncategorised = spending(scaled(45'00, 1, length), daysGone, length, factor);

    const Line income {salary.projected + interest.projected, salary.actual + interest.actual};
    const Line budgets {groceries.projected + transport.projected + household.projected,
                        groceries.actual + transport.actual + household.actual};
    const Line other {billLine.projected + uncategorised.projected,
                      billLine.actual + uncategorised.actual};
    const Cents spent = budgets.actual + other.actual;
    const Cents earned = income.actual > 0 ? income.actual : income.projected;
    const double percentSpent = earned > 0 ? double(spent) * 100 / double(earned) : 0;
    char percentText[32];
    std::snprintf(percentText, sizeof percentText, "%.2f", percentSpent);

    const auto incomeItem = [](const std::string &label, const Line &line) {
        return json {{"label", label},
                     {"projected", DemoWire::moneyText(line.projected)},
                     {"actual", DemoWire::moneyText(line.actual)},
                     {"excess", DemoWire::moneyText(line.actual - line.projected)}};
    };
    json expenseItems = json::array(
            {budgetLine("line-groceries", "budget-groceries", "Groceries", "Groceries", groceries),
             budgetLine("line-transport", "budget-transport", "Transport", "Transport", transport),
             budgetLine("line-household", "sb-household", "Groceries", "Groceries", household)});
    expenseItems[2]["sharedBudgetId"] = "sb-household";
    expenseItems[2]["sharedBudgetName"] = "Household groceries";

    return {{"periodStart", DemoWire::dayText(start)},
            {"periodEnd", DemoWire::dayText(end)},
            {"payCycle", typeText(period)},
            {"incomeItems",
             json::array({incomeItem("Salary", salary), incomeItem("Interest", interest)})},
            {"totalProjectedIncome", DemoWire::moneyText(income.projected)},
            {"totalActualIncome", DemoWire::moneyText(income.actual)},
            {"expenseItems", expenseItems},
            {"totalProjectedExpenses", DemoWire::moneyText(budgets.projected + other.projected)},
            {"totalActualExpenses", DemoWire::moneyText(spent)},
            {"excessCashBalance", DemoWire::moneyText(income.actual - spent)},
            {"projectedCashBalance",
             DemoWire::moneyText(income.projected - budgets.projected - other.projected)},
            {"percentageIncomeSpent", percentText},
            {"totalProjectedBudgetExpenses", DemoWire::moneyText(budgets.projected)},
            {"totalActualBudgetExpenses", DemoWire::moneyText(budgets.actual)},
            {"totalProjectedOtherExpenses", DemoWire::moneyText(other.projected)},
            {"totalActualOtherExpenses", DemoWire::moneyText(other.actual)},
            {"otherExpenseItems",
             json::array({otherLine("Bills & Fees", billLine, int(bills.size()), int(bills.size())),
                          otherLine(std::nullopt, uncategorised, daysGone, 0)})},
            {"upcomingBills", bills}};
}

} // namespace Fake::DemoPeriodOverview

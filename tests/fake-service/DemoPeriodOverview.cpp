#include "DemoPeriodOverview.h"

#include "DemoPeriod.h"
#include "DemoRecords.h"
#include "DemoWire.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <stdexcept>
#include <vector>

namespace Fake::DemoPeriodOverview {

namespace {

using namespace std::chrono;
using nlohmann::json;

using Period = DemoPeriod;

Period periodOf(const std::string &type)
{
    if (const auto period = demoPeriodNamed(type))
        return *period;
    throw std::invalid_argument("\"period_type\" must be weekly, fortnightly or monthly, not \""
                                + type + "\"");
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

// A limit per period of `periodDays` days over a period of `days` days.
Cents scaled(Cents perPeriod, int periodDays, int days)
{
    return perPeriod * days / periodDays;
}

int lengthOf(DemoPeriod period, sys_days start)
{
    return int((lastDayOf(period, start) - start).count()) + 1;
}

struct Line
{
    Cents projected = 0;
    Cents actual = 0;
};

json budgetLine(const std::string &id, const std::string &budgetId, const std::string &category,
                const Line &line)
{
    return {{"id", id},
            {"budgetId", budgetId},
            {"category", category},
            {"categoryLabel", nullptr},
            {"projectedAmount", DemoWire::moneyText(line.projected)},
            {"actualSpend", DemoWire::moneyText(line.actual)},
            {"excess", DemoWire::moneyText(line.projected - line.actual)},
            {"status", line.actual > line.projected ? "over" : "on_track"}};
}

json otherLine(const std::string &category, const Line &line, int transactions, int bills)
{
    const json named = category.empty() ? json(nullptr) : json(category);
    return {{"category", named},
            {"categoryLabel", nullptr},
            {"actualSpend", DemoWire::moneyText(line.actual)},
            {"upcomingAmount", DemoWire::moneyText(line.projected - line.actual)},
            {"projectedAmount", DemoWire::moneyText(line.projected)},
            {"transactionCount", transactions},
            {"billCount", bills}};
}

// Spending in the period as the planner's rows open it: debits between the period's days, without
// the transfers between the user's own accounts, by category (empty for none).
struct Spent
{
    Cents amount = 0;
    int count = 0;
};

std::map<std::string, Spent> spendingBetween(const DemoLedger &ledger, sys_days first,
                                             sys_days last)
{
    std::map<std::string, Spent> spent;
    for (const auto *transaction :
         DemoRecords::matchingTransactions(ledger,
                                           {{"transaction_type", "debit"},
                                            {"from_date", DemoWire::dayText(first)},
                                            {"to_date", DemoWire::dayText(last)},
                                            {"exclude_internal_transfers", "true"}})) {
        auto &line = spent[transaction->category];
        line.amount -= transaction->amount;
        ++line.count;
    }
    return spent;
}

} // namespace

json overview(const DemoLedger &ledger,
              const std::vector<std::pair<std::string, std::string>> &query,
              const std::vector<DemoBudgets::Budget> &budgets,
              const std::vector<DemoSharedBudgets::Share> &shares,
              const std::vector<DemoLedger::Bill> &bills)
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

    // A pay or interest is expected only where the ledger has shown one.
    const auto isPay = [](const DemoLedger::Transaction &transaction) {
        return transaction.isIncome && !transaction.merchant.empty();
    };
    const auto isInterest = [](const DemoLedger::Transaction &transaction) {
        return transaction.isIncome && transaction.merchant.empty();
    };
    const bool paid = std::ranges::any_of(ledger.transactions(), isPay);
    const bool earnsInterest = std::ranges::any_of(ledger.transactions(), isInterest);
    Line salary;
    Line interest {earnsInterest ? scaled(12'00, 30, length) : 0, 0};
    for (const auto &transaction : ledger.transactions()) {
        const auto day = transaction.day;
        if (!transaction.isIncome || day < start || day > end)
            continue;
        (isPay(transaction) ? salary : interest).actual += transaction.amount;
    }
    if (paid) {
        for (auto day = start; day <= end; day += days(1)) {
            if (DemoLedger::isPayday(day))
                salary.projected += ledger.pay();
        }
    }
    interest.projected = std::max(interest.projected, interest.actual);

    auto spent = spendingBetween(ledger, start, end);
    json expenseItems = json::array();
    Line budgetTotal;
    for (const auto &budget : budgets) {
        const Line line {scaled(budget.amount, lengthOf(budget.period, start), length),
                         spent[budget.category].amount};
        budgetTotal.projected += line.projected;
        budgetTotal.actual += line.actual;
        expenseItems.push_back(budgetLine("line-" + budget.id, budget.id, budget.category, line));
    }
    // The user's own purchases linked to each shared budget count as its spending. They are in
    // their category's line already, so the shared lines stay out of the totals.
    std::map<std::string, Cents> linked;
    for (const auto &transaction : ledger.transactions()) {
        const auto day = transaction.day;
        if (!transaction.sharedBudgetId.empty() && day >= start && day <= end)
            linked[transaction.sharedBudgetId] -= transaction.amount;
    }
    for (const auto &share : shares) {
        const Line line {scaled(share.monthly * 12, 365, length), linked[share.id]};
        auto item = budgetLine("line-" + share.id, share.id, share.category, line);
        item["sharedBudgetId"] = share.id;
        item["sharedBudgetName"] = share.name;
        expenseItems.push_back(std::move(item));
    }

    json billItems = json::array();
    std::map<std::string, std::pair<Cents, int>> comingBills;
    for (const auto &bill : bills) {
        using Kind = DemoLedger::Bill::Kind;
        if (bill.kind == Kind::dormantSubscription || bill.kind == Kind::investment
            || bill.kind == Kind::savings)
            continue;
        const auto due = bill.dueDates(start, end);
        if (due.empty())
            continue;
        const Cents amount = ledger.history(bill).averageCharge();
        const auto upcoming = std::find_if(due.begin(), due.end(), [&](sys_days day) {
            return day >= ledger.chargesFrom(bill);
        });
        auto &[coming, count] = comingBills[bill.category];
        coming += amount * Cents(due.end() - upcoming);
        ++count;
        // A bill already charged is among the period's spending; the list is of those to come.
        if (upcoming == due.end())
            continue;
        billItems.push_back({{"id", bill.id},
                             {"merchantName", bill.merchant},
                             {"category", bill.category},
                             {"categoryLabel", nullptr},
                             {"frequency", DemoWire::frequencyText(bill.frequency)},
                             {"confirmed", bill.confirmed},
                             {"nextDueDate", DemoWire::dayText(*upcoming)},
                             {"occurrencesInPeriod", due.size()},
                             {"amount", DemoWire::moneyText(amount)},
                             {"totalInPeriod", DemoWire::moneyText(amount * Cents(due.size()))}});
    }

    // Every other category with spending or a bill in the period, the most projected first, and
    // the spending without a category last (always, if only to tell that there is none).
    for (const auto &bill : comingBills)
        spent[bill.first];
    std::vector<std::pair<Line, json>> others;
    Line otherTotal;
    for (const auto &[category, seen] : spent) {
        if (std::ranges::find(budgets, category, &DemoBudgets::Budget::category) != budgets.end())
            continue;
        const auto bill = comingBills.find(category);
        const Cents toCome = bill == comingBills.end() ? 0 : bill->second.first;
        const Line line {seen.amount + toCome, seen.amount};
        otherTotal.projected += line.projected;
        otherTotal.actual += line.actual;
        if (!category.empty())
            others.emplace_back(line,
                                otherLine(category, line, seen.count,
                                          bill == comingBills.end() ? 0 : bill->second.second));
    }
    std::ranges::stable_sort(others, std::ranges::greater {},
                             [](const auto &other) { return other.first.projected; });
    json otherItems = json::array();
    for (auto &other : others)
        otherItems.push_back(std::move(other.second));
    const auto &uncategorised = spent[std::string()];
    otherItems.push_back(
            otherLine({}, {uncategorised.amount, uncategorised.amount}, uncategorised.count, 0));

    const Line income {salary.projected + interest.projected, salary.actual + interest.actual};
    const Cents spentTotal = budgetTotal.actual + otherTotal.actual;
    const Cents earned = income.actual > 0 ? income.actual : income.projected;
    const double percentSpent = earned > 0 ? double(spentTotal) * 100 / double(earned) : 0;
    char percentText[32];
    std::snprintf(percentText, sizeof percentText, "%.2f", percentSpent);

    const auto incomeItem = [](const std::string &label, const Line &line) {
        return json {{"label", label},
                     {"projected", DemoWire::moneyText(line.projected)},
                     {"actual", DemoWire::moneyText(line.actual)},
                     {"excess", DemoWire::moneyText(line.actual - line.projected)}};
    };
    // Only the income the ledger has shown is listed: a user without a bank has none to plan.
    json incomeItems = json::array();
    if (paid)
        incomeItems.push_back(incomeItem("Salary", salary));
    if (earnsInterest)
        incomeItems.push_back(incomeItem("Interest", interest));
    return {{"periodStart", DemoWire::dayText(start)},
            {"periodEnd", DemoWire::dayText(end)},
            {"payCycle", periodKey(period)},
            {"incomeItems", incomeItems},
            {"totalProjectedIncome", DemoWire::moneyText(income.projected)},
            {"totalActualIncome", DemoWire::moneyText(income.actual)},
            {"expenseItems", expenseItems},
            {"totalProjectedExpenses",
             DemoWire::moneyText(budgetTotal.projected + otherTotal.projected)},
            {"totalActualExpenses", DemoWire::moneyText(spentTotal)},
            {"excessCashBalance", DemoWire::moneyText(income.actual - spentTotal)},
            {"projectedCashBalance",
             DemoWire::moneyText(income.projected - budgetTotal.projected - otherTotal.projected)},
            {"percentageIncomeSpent", percentText},
            {"totalProjectedBudgetExpenses", DemoWire::moneyText(budgetTotal.projected)},
            {"totalActualBudgetExpenses", DemoWire::moneyText(budgetTotal.actual)},
            {"totalProjectedOtherExpenses", DemoWire::moneyText(otherTotal.projected)},
            {"totalActualOtherExpenses", DemoWire::moneyText(otherTotal.actual)},
            {"otherExpenseItems", otherItems},
            {"upcomingBills", billItems}};
}

} // namespace Fake::DemoPeriodOverview

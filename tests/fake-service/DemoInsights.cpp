/*
 * Works out the answers about the user's money from the ledger: a forecast of cash, the
 * safe-to-spend figure, the message of the day, the subscriptions and the net worth over time.
 * Nothing is kept between calls; each answer is computed anew, with the ledger's last day as
 * today. The forecast joins expectedCash with summaries that rest on flowsSince. The daily
 * insights and the detailed safe-to-spend answer both go through workOut, so their figures agree
 * for the same settings and budgets. Amounts stay in whole cents until jsonNumber or moneyText
 * writes them out.
 */
#include "DemoInsights.h"

#include "DemoWire.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Fake::DemoInsights {

namespace {

using namespace std::chrono;
using namespace Fake::DemoWire;
using nlohmann::json;
using Role = DemoLedger::AccountRole;
using Bill = DemoLedger::Bill;
using Transaction = DemoLedger::Transaction;

constexpr int forecastDays = 30;
constexpr int breakdownDays = 30;
// Also the stretch over which expectedCash measures the daily pace of everyday spending, so
// changing it moves the forecast as well as the health score.
constexpr int healthDays = 90;
constexpr int netWorthDays = 90;
// A key the application words in its own language, not a text to show.
constexpr auto windowLabel = "until payday";

// The accounts that hold cash, as opposed to the credit card.
constexpr std::array cashAccounts {Role::everyday, Role::savings, Role::travel};

// For the answers that carry amounts as JSON numbers: 12345 cents become 123.45. Do sums in cents
// before calling this, since a double cannot hold most such fractions exactly.
double jsonNumber(Cents cents)
{
    return double(cents) / 100;
}

// Shifts the wanted decimals in front of the point, rounds and shifts back: 33.333 to one decimal
// goes through 333.33 and 333 to 33.3. Halves round away from zero.
double rounded(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    return std::round(value * scale) / scale;
}

json dayList(const std::vector<sys_days> &dates)
{
    json list = json::array();
    for (const auto date : dates)
        list.push_back(dayText(date));
    return list;
}

// None for the move to savings: it stays in the cash the forecast counts.
std::optional<std::string> eventType(Bill::Kind kind)
{
    switch (kind) {
    case Bill::Kind::bill:
        return "bill";
    case Bill::Kind::subscription:
    // A dormant subscription still charges the user, so the forecast counts it like any other.
    case Bill::Kind::dormantSubscription:
        return "subscription";
    case Bill::Kind::investment:
        return "investment";
    case Bill::Kind::savings:
        return std::nullopt;
    }
    return std::nullopt;
}

bool isCardRepaymentDay(sys_days day)
{
    // The chrono type is written in full because the parameter named day hides it.
    return year_month_day(day).day() == std::chrono::day(DemoLedger::cardRepaymentDay);
}

// The employer's pay and the card's repayment as a list of money coming and going names them.
// Worded here rather than by the names the service gives its own things, since only the words
// around the employer's and the card's names are the service's.
std::string payLabel(DemoLanguage language)
{
    const std::string payer = DemoLedger::payer;
    return language == DemoLanguage::spanish ? "Cobro de " + payer : payer + " pay";
}

std::string repaymentLabel(const DemoLedger::Account &card, DemoLanguage language)
{
    return language == DemoLanguage::spanish ? "Pago de " + card.name : card.name + " repayment";
}

// Income and spending from a day to the last day. Spending is money that left the user:
// purchases and bills, never a transfer between the user's own accounts.
struct Flows
{
    Cents income = 0;
    // Kept as positive amounts, although the ledger records money going out as negative. Spending
    // without a category is counted here but not in byCategory, so the categories can add up to
    // less than this.
    Cents spending = 0;
    // Amount and number of transactions, for the spending that has a category.
    std::map<std::string, std::pair<Cents, int>> byCategory;
    // Purchases from the everyday account, bills left out.
    Cents everydayPurchases = 0;

    Cents spentOn(const std::string &category) const
    {
        const auto found = byCategory.find(category);
        return found == byCategory.end() ? 0 : found->second.first;
    }
};

// Counts `from` itself, so a window of N days that ends today starts at today less N - 1: for 90
// days, that is 89 days back.
Flows flowsSince(const DemoLedger &ledger, sys_days from)
{
    Flows flows;
    for (const auto &transaction : ledger.transactions()) {
        // Stopping here rather than skipping relies on the ledger listing its transactions newest
        // first; in any other order, later entries that belong to the window would be lost.
        if (transaction.day < from)
            break;
        // Income goes by the flag and not by the sign, so other money coming in, such as a
        // transfer between the user's accounts, is not taken for income.
        if (transaction.isIncome)
            flows.income += transaction.amount;
        if (transaction.amount >= 0 || transaction.isInternalTransfer)
            continue;
        // The amount is negative here, so subtracting it adds: a purchase of -2500 cents raises
        // spending by 2500.
        flows.spending -= transaction.amount;
        if (!transaction.category.empty()) {
            auto &[amount, count] = flows.byCategory[transaction.category];
            amount -= transaction.amount;
            ++count;
        }
        // A transaction with a bill id is left out because the forecast adds the bills on their
        // own due days; counting it in the daily pace too would take its money twice.
        if (transaction.account == Role::everyday && transaction.billId.empty())
            flows.everydayPurchases -= transaction.amount;
    }
    return flows;
}

json cashNow(const DemoLedger &ledger)
{
    json breakdown = json::array();
    Cents total = 0;
    for (const auto role : cashAccounts) {
        const auto &account = ledger.account(role);
        // The balance in the home currency, because these amounts are added up and an account may
        // be held in another currency.
        const Cents balance = ledger.homeBalance(role, ledger.lastDay());
        total += balance;
        breakdown.push_back({{"accountName", account.name},
                             {"institution", account.institution},
                             {"balance", jsonNumber(balance)},
                             {"accountType", account.type}});
    }
    return {{"total", jsonNumber(total)}, {"breakdown", breakdown}};
}

// What comes in and goes out of the cash accounts over the next days, and the balance it leaves
// each day. Bills charged to the card reach cash only through the card's repayment, so only the
// repayment counts; everyday spending goes at the pace of the last three months.
struct ExpectedCash
{
    json coming;
    json going;
    json forecast = json::array();
};

// Walks day by day from today's cash balance, adding each event both to the list it belongs to and
// to the totals, so that the lists and the daily balances come from the same pass. What is still
// open today is settled first, since each later balance builds on the one before.
ExpectedCash expectedCash(const DemoLedger &ledger, DemoLanguage language)
{
    ExpectedCash expected;
    const auto today = ledger.lastDay();
    const auto &card = ledger.account(Role::creditCard);
    // The card's balance is negative while money is owed, so the sign is turned: -45000 cents
    // means 45000 to repay. Zero or less means there is nothing to repay.
    const Cents owed = -ledger.currentBalance(Role::creditCard);
    // Whole cents, with the fraction dropped: 900050 cents over 90 days make 10000 a day.
    const Cents dailySpending
            = flowsSince(ledger, today - days(healthDays - 1)).everydayPurchases / healthDays;
    json coming = json::array();
    json going = json::array();
    Cents comingTotal = 0;
    // Starts with the everyday spending of the whole forecast, whose line joins the list only
    // after the loop; the total and its breakdown match only if both stay.
    Cents goingTotal = dailySpending * forecastDays;
    Cents balance = 0;
    for (const auto role : cashAccounts)
        balance += ledger.homeBalance(role, today);
    // Lists an event and adds its amount to the running total the caller passes in, which is the
    // day's money in or the day's money out.
    const auto expect = [&](sys_days day, json &events, Cents &dayTotal, const std::string &label,
                            Cents amount, const std::string &type) {
        events.push_back({{"label", label},
                          {"amount", jsonNumber(amount)},
                          {"type", type},
                          {"date", dayText(day)}});
        dayTotal += amount;
    };
    const auto expectBills = [&](sys_days day, Cents &cashOut) {
        for (const auto &bill : ledger.bills()) {
            const auto type = eventType(bill.kind);
            // Three things keep a bill out: it is a move to savings, it is paid by card and so
            // reaches cash with the repayment, or its charge for that day has already been made.
            // Without the check against chargesFrom, a bill charged today would be taken from the
            // balance a second time.
            if (type && bill.account != Role::creditCard && bill.isDueOn(day)
                && day >= ledger.chargesFrom(bill))
                expect(day, going, cashOut, bill.label, ledger.history(bill).averageCharge(),
                       *type);
        }
    };
    // A bill due today and not charged yet still takes its money, today: the days ahead start
    // from the balance it leaves.
    Cents stillToday = 0;
    expectBills(today, stillToday);
    goingTotal += stillToday;
    balance -= stillToday;
    // So does a pay due today and not in yet bring its money, today.
    if (ledger.paysFrom() == today) {
        Cents payToday = 0;
        expect(today, coming, payToday, payLabel(language), ledger.pay(), "income");
        comingTotal += payToday;
        balance += payToday;
    }
    // Starts at tomorrow because today's open bills and pay were settled above, and gives one
    // point for each of the 30 days ahead.
    for (int offset = 1; offset <= forecastDays; ++offset) {
        const auto day = today + days(offset);
        Cents cashIn = 0;
        Cents cashOut = 0;
        if (DemoLedger::isPayday(day))
            expect(day, coming, cashIn, payLabel(language), ledger.pay(), "income");
        expectBills(day, cashOut);
        if (owed > 0 && isCardRepaymentDay(day))
            expect(day, going, cashOut, repaymentLabel(card, language), owed, "repayment");
        comingTotal += cashIn;
        goingTotal += cashOut;
        // The day's everyday spending is taken off the balance here and added to cashOut in the
        // point below, so each balance is the one before plus cashIn less cashOut. With a bill of
        // 5000 cents and a pace of 2000, the balance drops by 7000 and cashOut shows 70.00.
        balance += cashIn - cashOut - dailySpending;
        expected.forecast.push_back({{"date", dayText(day)},
                                     {"balance", jsonNumber(balance)},
                                     {"cashIn", jsonNumber(cashIn)},
                                     {"cashOut", jsonNumber(cashOut + dailySpending)}});
    }
    // One line for the whole period and without a date, unlike the events above, because this
    // spending is spread over all the days.
    going.push_back({{"label", "Everyday spending"},
                     {"amount", jsonNumber(dailySpending * forecastDays)},
                     {"type", "spending"}});
    expected.coming = {{"total", jsonNumber(comingTotal)}, {"breakdown", coming}};
    expected.going = {{"total", jsonNumber(goingTotal)}, {"breakdown", going}};
    return expected;
}

json expenseBreakdown(const DemoLedger &ledger)
{
    const auto recent = flowsSince(ledger, ledger.lastDay() - days(breakdownDays - 1));
    // Copied out of the map, which is ordered by name, so that the categories can be sorted by
    // amount.
    std::vector<std::pair<std::string, std::pair<Cents, int>>> categories(recent.byCategory.begin(),
                                                                          recent.byCategory.end());
    // Largest amount first; the stable sort leaves categories of equal amount in the map's order
    // by name, so the answer does not vary.
    std::ranges::stable_sort(categories, std::ranges::greater(),
                             [](const auto &entry) { return entry.second.first; });
    json lines = json::array();
    for (const auto &[label, amountAndCount] : categories) {
        const auto &[amount, count] = amountAndCount;
        // A share of all spending, including what has no category, so the percentages can add up
        // to less than 100. There is no division by zero: a category exists only if something was
        // spent.
        const double share = 100.0 * double(amount) / double(recent.spending);
        lines.push_back({{"label", label},
                         {"amount", jsonNumber(amount)},
                         {"count", count},
                         {"percentage", rounded(share, 1)}});
    }
    return {{"total", jsonNumber(recent.spending)},
            {"periodDays", breakdownDays},
            {"categories", lines}};
}

// Scores three parts from 0 to 100 and averages them. With an income of 6000 a month, spending of
// 4800 and savings of 14400, the rate is 20% and scores 80, the buffer is 3 months and scores 50,
// and with 100 for the bills the result is 230 / 3, rounded to 77, which is "Good".
json financialHealth(const DemoLedger &ledger, DemoLanguage language)
{
    const auto quarter = flowsSince(ledger, ledger.lastDay() - days(healthDays - 1));
    // Brings the 90 days to a month of 30, so a third of the quarter's income.
    const double monthlyIncome = jsonNumber(quarter.income) * 30 / healthDays;
    const double monthlySpending = jsonNumber(quarter.spending) * 30 / healthDays;
    const double savingsRate = 100 * (monthlyIncome - monthlySpending) / monthlyIncome;
    // Only the savings account counts as the buffer; the everyday and travel accounts are left
    // out.
    const double bufferMonths = jsonNumber(ledger.currentBalance(Role::savings)) / monthlySpending;
    // Saving a quarter of the income already gives the full 100. Spending more than the income
    // makes the rate negative, which the clamp turns into 0.
    const double savingsScore = std::round(std::clamp(savingsRate * 4, 0.0, 100.0));
    // Six months of spending in savings give the full 100.
    const double bufferScore = std::round(std::clamp(bufferMonths / 6 * 100, 0.0, 100.0));
    // A fixed value, so the average cannot fall below 100 / 3, rounded to 33.
    const double billsScore = 100;
    const double score = std::round((savingsScore + bufferScore + billsScore) / 3);
    return {{"available", true},
            {"score", score},
            {"label",
             score >= 80           ? inLanguage(language, "Excellent", "Excelente")
                     : score >= 60 ? inLanguage(language, "Good", "Buena")
                                   : inLanguage(language, "Fair", "Regular")},
            {"savingsRate", rounded(savingsRate, 1)},
            {"bufferMonths", rounded(bufferMonths, 1)},
            {"monthlyIncome", rounded(monthlyIncome, 2)},
            {"monthlySpending", rounded(monthlySpending, 2)},
            {"components",
             {{{"label", inLanguage(language, "Savings rate", "Tasa de ahorro")},
               {"detail",
                inLanguage(language, "You kept ", "Guardaste el ")
                        + std::to_string(std::lround(savingsRate))
                        + inLanguage(language, "% of your income over the last three months.",
                                     "% de tus ingresos en los últimos tres meses.")},
               {"score", savingsScore}},
              {{"label", inLanguage(language, "Emergency buffer", "Colchón para emergencias")},
               {"detail",
                inLanguage(language, "Your savings would cover ", "Tus ahorros cubrirían ")
                        + std::to_string(std::lround(bufferMonths))
                        + (std::lround(bufferMonths) == 1
                                   ? inLanguage(language, " month of spending.", " mes de gastos.")
                                   : inLanguage(language, " months of spending.",
                                                " meses de gastos."))},
               {"score", bufferScore}},
              {{"label", inLanguage(language, "Bills on time", "Facturas al día")},
               {"detail",
                inLanguage(language, "Every bill of the last three months was paid on its day.",
                           "Todas las facturas de los últimos tres meses se pagaron a tiempo.")},
               {"score", billsScore}}}}};
}

// A fifth of a month's pay, in steps of fifty dollars, for a 5% fee.
json borrowingCapacity(const DemoLedger &ledger)
{
    // Multiplies before dividing so that no cents are lost early; 26 is the number of fortnightly
    // pays in a year. A pay of 250000 cents gives 541666 a month.
    const Cents monthlyPay = ledger.pay() * 26 / 12;
    const Cents step = 5'000;
    // The integer division by the step and the multiplication after it round down to a multiple of
    // fifty dollars: 541666 / 5 = 108333, which holds 21 steps, so 105000 cents or 1050.00.
    const Cents amount = monthlyPay / 5 / step * step;
    // The fee of a twentieth and the factor rate of 1.05 state the same 5% and have to change
    // together: 1050.00 costs 52.50.
    return {{"available", true},
            {"maxAmount", jsonNumber(amount)},
            {"monthlyBasis", jsonNumber(monthlyPay)},
            {"basisLabel", "Average monthly pay"},
            {"factorRate", 1.05},
            {"feeAmount", jsonNumber(amount / 20)},
            {"repaymentDesc", "Four fortnightly repayments from your pay"},
            {"confidence", "high"},
            {"isMerchant", false}};
}

// The safe-to-spend figure over the days until the next pay, and the lines it is made of: the
// everyday account's balance and a pay due today that is not in yet, less the bills, investments
// and card repayment falling due in the window, the budgets' amounts still to spend in it, and the
// buffer.
struct SafeToSpendFigure
{
    // The last day that counts, the day before the following payday.
    sys_days windowEnd;
    // Today while today's pay is not in yet; the window still runs to the following payday.
    sys_days nextIncome;
    // Counts both today and windowEnd.
    int daysInWindow = 0;
    Cents startingBalance = 0;
    Cents income = 0;
    Cents bills = 0;
    Cents savingsAndInvestments = 0;
    Cents repayments = 0;
    // Summed whether or not the settings count budgets; workOut decides whether it is taken off.
    Cents budgets = 0;
    // Can be negative, which tells moneyMoment that cash is tight; safeToSpend is the same figure
    // but no lower than zero.
    Cents beforeFloor = 0;
    Cents safeToSpend = 0;
    Cents perDay = 0;
    json accountLines = json::array();
    json incomeLines = json::array();
    json billLines = json::array();
    json savingsLines = json::array();
    json repaymentLines = json::array();
    json budgetLines = json::array();
};

// Takes the charge for one due date and multiplies it by the number of dates: 15.00 due twice in
// the window has an amount of 15.00 and a total of 30.00.
json billLine(const Bill &bill, Cents charge, const std::vector<sys_days> &due)
{
    json line {
            {"id", bill.id},
            {"merchantName", bill.merchant},
            {"category", bill.category},
            {"categoryLabel", bill.category},
            {"frequency", frequencyText(bill.frequency)},
            {"confirmed", bill.confirmed},
            {"dueDates", dayList(due)},
            {"amount", moneyText(charge)},
            {"total", moneyText(charge * Cents(due.size()))},
            {"originalAmount", bill.foreign ? json(moneyText(bill.lowest)) : json(nullptr)},
            {"originalCurrency", bill.foreign ? json(DemoLedger::foreignCurrency) : json(nullptr)},
    };
    // Set only on the kinds that are listed among the savings and investments; other lines go
    // without the key.
    if (bill.kind == Bill::Kind::investment || bill.kind == Bill::Kind::savings)
        line["countAsCommitted"] = true;
    return line;
}

// Each account gets a line with its setting, so the user can see the ones left out too, but only
// the included ones add to the starting balance.
void addAccounts(const DemoLedger &ledger, const SafeToSpendSettings &settings,
                 SafeToSpendFigure &figure)
{
    for (const auto role : DemoLedger::accountRoles) {
        const auto &account = ledger.account(role);
        const bool included = settings.includedAccounts.contains(role);
        const Cents amount = ledger.statedBalance(role);
        json line {{"id", account.id},
                   {"name", account.name},
                   {"institution", account.institution},
                   {"type", account.type},
                   {"amount", moneyText(amount)},
                   {"includeInSafeToSpend", included}};
        // For an account in another currency, the balance in that currency goes beside the
        // converted one.
        if (account.currency != DemoLedger::homeCurrency) {
            line["originalAmount"] = moneyText(ledger.currentBalance(role));
            line["originalCurrency"] = account.currency;
        }
        figure.accountLines.push_back(line);
        if (included)
            figure.startingBalance += ledger.homeBalance(role, ledger.lastDay());
    }
}

// A pay due today and not in yet is coming in, to the everyday account: the window's only income,
// since it ends the day before the next payday.
void addIncomeDue(const DemoLedger &ledger, const SafeToSpendSettings &settings,
                  SafeToSpendFigure &figure, DemoLanguage language)
{
    const auto today = ledger.lastDay();
    // If the everyday account is not counted, neither is the pay that goes into it.
    if (ledger.paysFrom() != today || !settings.includedAccounts.contains(Role::everyday))
        return;
    figure.incomeLines.push_back({{"id", "pay-" + dayText(today)},
                                  {"label", payLabel(language)},
                                  {"date", dayText(today)},
                                  {"amount", moneyText(ledger.pay())}});
    figure.income += ledger.pay();
}

// Today's pay moves part of itself on to savings by the standing order once it is in. Until then
// the move is still to come, so that the figure stands the same before and after it: money
// leaving the everyday account for an account that does not count is a savings payment, and
// money coming into a counted one from an account that does not is income. Between two counted
// accounts, or two that do not count, it changes nothing.
void addSavingsDue(const DemoLedger &ledger, const SafeToSpendSettings &settings,
                   SafeToSpendFigure &figure)
{
    const Cents moving = ledger.savingsToCome();
    const bool fromCounted = settings.includedAccounts.contains(Role::everyday);
    if (moving == 0 || fromCounted == settings.includedAccounts.contains(Role::savings))
        return;
    // Used without checking that it was found: the ledger must hold a savings bill whenever
    // savingsToCome is not zero.
    const auto &order = *std::ranges::find(ledger.bills(), Bill::Kind::savings, &Bill::kind);
    const auto today = ledger.lastDay();
    if (fromCounted) {
        figure.savingsLines.push_back(billLine(order, moving, {today}));
        figure.savingsAndInvestments += moving;
    } else {
        figure.incomeLines.push_back({{"id", order.id},
                                      {"label", order.label},
                                      {"date", dayText(today)},
                                      {"amount", moneyText(moving)}});
        figure.income += moving;
    }
}

// The charges made today are in the balance already; those still to come today are due.
void addPaymentsDue(const DemoLedger &ledger, SafeToSpendFigure &figure, DemoLanguage language)
{
    // The card's repayment is looked for from tomorrow on, while each bill starts at its own
    // chargesFrom, which can still be today.
    const auto tomorrow = ledger.lastDay() + days(1);
    for (const auto &bill : ledger.bills()) {
        // Bills charged to the card are counted here as well, unlike in expectedCash, where only
        // the repayment counts.
        const auto due = bill.dueDates(ledger.chargesFrom(bill), figure.windowEnd);
        // The savings move is left to addSavingsDue, which knows whether both accounts are
        // counted; taking it here too would count it twice.
        if (due.empty() || bill.kind == Bill::Kind::savings)
            continue;
        const Cents charge = ledger.history(bill).averageCharge();
        const bool investing = bill.kind == Bill::Kind::investment;
        (investing ? figure.savingsLines : figure.billLines).push_back(billLine(bill, charge, due));
        (investing ? figure.savingsAndInvestments : figure.bills) += charge * Cents(due.size());
    }
    const auto &card = ledger.account(Role::creditCard);
    const Cents owed = -ledger.currentBalance(Role::creditCard);
    // With nothing owed the loop does not run at all.
    for (auto day = tomorrow; owed > 0 && day <= figure.windowEnd; day += days(1)) {
        if (!isCardRepaymentDay(day))
            continue;
        figure.repaymentLines.push_back({{"id", card.id},
                                         {"label", repaymentLabel(card, language)},
                                         {"date", dayText(day)},
                                         {"amount", moneyText(owed)}});
        figure.repayments += owed;
    }
}

// What is left of each budget in its current period, spread evenly over the period's remaining
// days, for the days of the window that fall in that period.
void addBudgets(const DemoLedger &ledger, const std::vector<DemoBudgets::Budget> &budgets,
                SafeToSpendFigure &figure)
{
    const auto today = ledger.lastDay();
    for (const auto &budget : budgets) {
        const auto period = DemoBudgets::standing(ledger, budget, today);
        // An overspent budget has nothing left, rather than a negative rest that would raise the
        // safe-to-spend figure.
        const Cents remaining = std::max<Cents>(0, budget.amount - period.spent);
        // The 1 is for today, which can still be spent on; it also keeps the divisor below at 1 or
        // more on the period's last day.
        const Cents daysLeftInPeriod = (period.last - today).count() + 1;
        const Cents windowDaysInPeriod
                = (std::min(period.last, figure.windowEnd) - today).count() + 1;
        // With 150.00 left, 10 days left in the period and 4 of them in the window, this is 15000
        // x 4 / 10 = 6000 cents. If the period ends within the window, both day counts are equal
        // and the whole rest counts, with nothing added for the next period.
        const Cents prorated = remaining * windowDaysInPeriod / daysLeftInPeriod;
        figure.budgetLines.push_back({{"budgetId", budget.id},
                                      {"category", budget.category},
                                      {"categoryLabel", nullptr},
                                      {"remainingInPeriod", moneyText(remaining)},
                                      {"prorated", moneyText(prorated)},
                                      {"billsDue", moneyText(0)},
                                      {"committed", moneyText(prorated)},
                                      {"bills", json::array()}});
        figure.budgets += prorated;
    }
}

// The window has to be set before the lines are added, since addPaymentsDue and addBudgets read
// windowEnd. The steps after that only add to their own lines and totals, and the sum is taken
// once all of them are done.
SafeToSpendFigure workOut(const DemoLedger &ledger, const SafeToSpendSettings &settings,
                          const std::vector<DemoBudgets::Budget> &budgets, DemoLanguage language)
{
    SafeToSpendFigure figure;
    figure.nextIncome = ledger.paysFrom();
    const auto followingPay = ledger.nextPayday();
    figure.windowEnd = followingPay - days(1);
    // From the 3rd with the next pay on the 13th, the window ends on the 12th and has 10 days. The
    // following payday must lie after today, or the division into days below would fail.
    figure.daysInWindow = int((followingPay - ledger.lastDay()).count());
    addAccounts(ledger, settings, figure);
    addIncomeDue(ledger, settings, figure, language);
    addSavingsDue(ledger, settings, figure);
    addPaymentsDue(ledger, figure, language);
    addBudgets(ledger, budgets, figure);
    // For example 2000.00 in the accounts less 600.00 of bills, 200.00 of savings, 300.00 of
    // repayments, 150.00 of budgets and a buffer of 100.00 leaves 650.00, or 65.00 a day over 10
    // days.
    figure.beforeFloor = figure.startingBalance + figure.income - figure.bills
            - figure.savingsAndInvestments - figure.repayments
            - (settings.includeBudgets ? figure.budgets : 0) - settings.buffer;
    figure.safeToSpend = std::max<Cents>(0, figure.beforeFloor);
    figure.perDay = figure.safeToSpend / figure.daysInWindow;
    return figure;
}

// The one message of the day: the pay when it comes tomorrow, else a bill still to be charged
// today or due within three days, else how the figure until payday looks.
json moneyMoment(const DemoLedger &ledger, const SafeToSpendFigure &figure, DemoLanguage language)
{
    const auto today = ledger.lastDay();
    const auto in = [language](const char *english, const char *spanish) {
        return std::string(inLanguage(language, english, spanish));
    };
    // A pay still awaited today has today as its date and so does not match; the message then goes
    // on to the bills.
    if (figure.nextIncome == today + days(1)) {
        return {{"type", "payday"},
                {"title", in("Payday tomorrow", "Mañana es tu día de cobro")},
                {"body",
                 in("Your pay from ", "Tu cobro de ") + std::string(DemoLedger::payer)
                         + in(" should arrive tomorrow.", " debería llegar mañana.")}};
    }
    // The move to savings is no bill to warn of.
    for (const auto &bill : ledger.bills()) {
        // The first matching bill in the ledger's order is the one told, even if another is due
        // sooner. Bills the user has not confirmed are passed over, and the check for no dates has
        // to come before front() is read.
        const auto due = bill.dueDates(ledger.chargesFrom(bill), today + days(3));
        if (!bill.confirmed || due.empty() || bill.kind == Bill::Kind::savings)
            continue;
        const auto daysAway = (due.front() - today).count();
        const auto when = daysAway == 0 ? in("today", "hoy")
                : daysAway == 1
                ? in("tomorrow", "mañana")
                : in("in ", "en ") + std::to_string(daysAway) + in(" days", " días");
        return {{"type", "bill_due"},
                {"title", nameInLanguage(language, bill.label) + in(" is due ", " vence ") + when},
                {"body",
                 bill.merchant + in(" will take about ", " cobrará unos ")
                         + spokenMoney(ledger.history(bill).averageCharge())
                         + in(" from your ", " de tu cuenta ") + ledger.account(bill.account).name
                         + "."}};
    }
    // Looks at the figure before the floor, because safeToSpend is zero both when the money just
    // suffices and when it falls short.
    if (figure.beforeFloor < 0) {
        return {{"type", "tight_cash"},
                {"title",
                 in("Cash is tight until payday", "El dinero está justo hasta el día de cobro")},
                {"body",
                 in("Your bills until payday come to more than the accounts you count hold.",
                    "Tus facturas hasta el día de cobro suman más de lo que tienen las "
                    "cuentas que incluyes.")}};
    }
    return {{"type", "found_money"},
            {"title", in("Room to spare", "Te queda margen")},
            {"body",
             in("After your bills you can spend ", "Después de tus facturas puedes gastar ")
                     + spokenMoney(figure.perDay)
                     + in(" a day until payday.", " al día hasta el día de cobro.")}};
}

// Brings each subscription to a monthly amount so that different frequencies can be added up.
// Dormant ones count in the monthly and annual totals, since they still cost money, but have a
// count of their own.
json subscriptionRadar(const DemoLedger &ledger)
{
    json items = json::array();
    Cents monthlyTotal = 0;
    int active = 0;
    int dormant = 0;
    for (const auto &bill : ledger.bills()) {
        const bool isDormant = bill.kind == Bill::Kind::dormantSubscription;
        if (bill.kind != Bill::Kind::subscription && !isDormant)
            continue;
        const Cents charge = ledger.history(bill).averageCharge();
        // Multiplied before dividing, with the fraction of a cent dropped: 1000 cents charged 26
        // times a year make 26000 / 12 = 2166 a month.
        const Cents monthly = charge * bill.chargesPerYear() / 12;
        monthlyTotal += monthly;
        ++(isDormant ? dormant : active);
        items.push_back({{"merchant", bill.merchant},
                         {"amount", moneyText(charge)},
                         {"monthlyEquivalent", moneyText(monthly)},
                         {"frequency", frequencyText(bill.frequency)},
                         {"nextExpected", dayText(ledger.nextCharge(bill))},
                         {"dormant", isDormant}});
    }
    return {{"available", true},
            {"monthlyTotal", moneyText(monthlyTotal)},
            {"annualTotal", moneyText(monthlyTotal * 12)},
            {"count", active},
            {"dormantCount", dormant},
            {"subscriptions", items}};
}

json netWorthPoint(sys_days day, Cents value)
{
    return {{"date", dayText(day)}, {"netWorth", jsonNumber(value)}};
}

} // namespace

json cashflowForecast(const DemoLedger &ledger, DemoLanguage language)
{
    // Worked out once and then split over three keys, so that the money coming, the money going
    // and the daily balances belong together.
    const auto expected = expectedCash(ledger, language);
    // The names of the categories and bills it lists come in the language too.
    return inLanguage(language,
                      {{"cashNow", cashNow(ledger)},
                       {"cashComing", expected.coming},
                       {"cashGoing", expected.going},
                       {"forecast", expected.forecast},
                       // The demo user's cash never runs short within the month.
                       {"alerts", json::array()},
                       {"borrowingCapacity", borrowingCapacity(ledger)},
                       {"expenseBreakdown", expenseBreakdown(ledger)},
                       {"financialHealth", financialHealth(ledger, language)}});
}

json dailyInsights(const DemoLedger &ledger, const SafeToSpendSettings &settings,
                   const std::vector<DemoBudgets::Budget> &budgets, DemoLanguage language)
{
    const auto figure = workOut(ledger, settings, budgets, language);
    // While today's pay is awaited, daysUntilIncome is 0 although daysInWindow still runs to the
    // following payday, so the two are not interchangeable.
    return {{"safeToSpend",
             {{"available", true},
              {"availableBalance", moneyText(figure.startingBalance)},
              {"safeToSpend", moneyText(figure.safeToSpend)},
              {"safeToSpendBeforeFloor", moneyText(figure.beforeFloor)},
              {"perDay", moneyText(figure.perDay)},
              {"daysUntilIncome", (figure.nextIncome - ledger.lastDay()).count()},
              {"daysInWindow", figure.daysInWindow},
              {"nextIncomeDate", dayText(figure.nextIncome)},
              {"windowLabel", windowLabel},
              {"billsTotal", moneyText(figure.bills)},
              {"savingsAndInvestmentsTotal", moneyText(figure.savingsAndInvestments)},
              {"repaymentsTotal", moneyText(figure.repayments)},
              {"budgetCommitment", moneyText(settings.includeBudgets ? figure.budgets : 0)},
              {"buffer", moneyText(settings.buffer)},
              {"bufferCurrency", DemoLedger::homeCurrency},
              {"bufferConverted", true},
              {"includeBudgets", settings.includeBudgets}}},
            {"subscriptions", subscriptionRadar(ledger)},
            {"moneyMoment", moneyMoment(ledger, figure, language)}};
}

json safeToSpend(const DemoLedger &ledger, const SafeToSpendSettings &settings,
                 const std::vector<DemoBudgets::Budget> &budgets, DemoLanguage language)
{
    const auto figure = workOut(ledger, settings, budgets, language);
    // Gives the groups below one shape: a total and the items it is made of.
    const auto group = [](Cents total, const json &items) {
        return json {{"total", moneyText(total)}, {"items", items}};
    };
    // The budgets' total is given even when the settings leave budgets out, with "included"
    // telling whether it was taken off; dailyInsights gives 0 for its commitment in that case.
    return {
            {"available", true},
            {"currency", DemoLedger::homeCurrency},
            {"windowStart", dayText(ledger.lastDay())},
            {"windowEnd", dayText(figure.windowEnd)},
            {"windowLabel", windowLabel},
            {"nextIncomeDate", dayText(figure.nextIncome)},
            {"nextIncomeKnown", true},
            {"daysInWindow", figure.daysInWindow},
            {"startingBalance",
             {{"total", moneyText(figure.startingBalance)}, {"accounts", figure.accountLines}}},
            {"incomeBeforePayday", group(figure.income, figure.incomeLines)},
            {"upcomingBills", group(figure.bills, figure.billLines)},
            {"savingsAndInvestmentPayments",
             group(figure.savingsAndInvestments, figure.savingsLines)},
            {"repayments", group(figure.repayments, figure.repaymentLines)},
            {"budgetsStillToSpend",
             {{"included", settings.includeBudgets},
              {"total", moneyText(figure.budgets)},
              {"items", figure.budgetLines}}},
            {"buffer",
             {{"amount", moneyText(settings.buffer)},
              {"currency", DemoLedger::homeCurrency},
              {"converted", true}}},
            {"safeToSpendBeforeFloor", moneyText(figure.beforeFloor)},
            {"safeToSpend", moneyText(figure.safeToSpend)},
            {"perDay", moneyText(figure.perDay)},
            {"settings",
             {{"bufferAmount", moneyText(settings.buffer)},
              {"bufferCurrency", DemoLedger::homeCurrency},
              {"includeBudgets", settings.includeBudgets}}},
    };
}

json netWorthHistory(const DemoLedger &ledger)
{
    json data = json::array();
    json assetsData = json::array();
    json liabilitiesData = json::array();
    std::vector<Cents> netWorths;
    // Declared outside the loop because the answer uses them after it: the last pass is today's,
    // so they end up as the current totals.
    Cents assets = 0;
    Cents liabilities = 0;
    // Oldest day first and both ends counted, which makes 90 points and lets the change be read
    // from the first and last of them.
    for (auto day = ledger.lastDay() - days(netWorthDays - 1); day <= ledger.lastDay();
         day += days(1)) {
        assets = 0;
        for (const auto role : cashAccounts)
            assets += ledger.homeBalance(role, day);
        // The sign is turned so that a debt is a positive liability, which is then taken off the
        // assets.
        liabilities = -ledger.balance(Role::creditCard, day);
        netWorths.push_back(assets - liabilities);
        data.push_back(netWorthPoint(day, netWorths.back()));
        assetsData.push_back(netWorthPoint(day, assets));
        liabilitiesData.push_back(netWorthPoint(day, liabilities));
    }
    const Cents change = netWorths.back() - netWorths.front();
    // The percentage is measured against the first day of the period: from 20000.00 to 21000.00
    // the change is 1000.00, or 5%.
    return {{"data", data},
            {"changeAmount", jsonNumber(change)},
            {"changePercent", rounded(100.0 * double(change) / double(netWorths.front()), 2)},
            {"periodDays", netWorthDays},
            {"assets", jsonNumber(assets)},
            {"liabilities", jsonNumber(liabilities)},
            {"assetsData", assetsData},
            {"liabilitiesData", liabilitiesData},
            {"currency", DemoLedger::homeCurrency}};
}

} // namespace Fake::DemoInsights

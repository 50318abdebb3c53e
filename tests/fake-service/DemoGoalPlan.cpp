/*
 * Works out a saving plan from plain figures: the ledger's past gives what the user keeps a month,
 * and the goal gives what is still to be saved and by when. Both are scaled by days, so a ledger
 * of any length and a deadline of any distance compare as monthly amounts. The preview fills one
 * plan object step by step and answers as soon as a case is settled: already reached, nothing to
 * spare, no day to aim at, or a full plan. The order matters, since the later steps divide by the
 * monthly spare that the earlier ones have shown to be above zero.
 */
#include "DemoGoalPlan.h"

#include "DemoLanguage.h"
#include "DemoWire.h"

#include <algorithm>
#include <string>

namespace Fake::DemoGoalPlan {

namespace {

using namespace std::chrono;
using nlohmann::json;

constexpr int daysPerYear = 365;

// What the ledger shows the user keeps of her income each month, and what her everyday account
// holds beyond the next fortnight's spending.
struct Spare
{
    Cents perMonth = 0;
    Cents availableNow = 0;
};

// Transfers between the user's own accounts are left out, as they would count as both income and
// spending. Spending amounts are negative in the ledger, so subtracting them makes `spent` a
// positive sum.
Spare spareOf(const DemoLedger &ledger)
{
    Cents income = 0;
    Cents spent = 0;
    for (const auto &transaction : ledger.transactions()) {
        if (transaction.isInternalTransfer)
            continue;
        if (transaction.isIncome)
            income += transaction.amount;
        else
            spent -= transaction.amount;
    }
    // Both end days count, and the floor of 1 keeps the divisions below from dividing by zero.
    const auto span = std::max<Cents>(1, (ledger.lastDay() - ledger.firstDay()).count() + 1);
    const Cents fortnight = spent * 14 / span;
    // An income of 36500.00 and spending of 29200.00 over 365 days leave 7300.00, so 608.33 a
    // month, and a fortnight's spending is 1120.00. Spending beyond the income gives zero here,
    // never a negative spare.
    return {.perMonth = std::max<Cents>(0, (income - spent) * daysPerYear / 12 / span),
            .availableNow = std::max<Cents>(
                    0, ledger.currentBalance(DemoLedger::AccountRole::everyday) - fortnight)};
}

// The day by which saving `perMonth` reaches `remaining`.
sys_days reachedBy(sys_days today, Cents remaining, Cents perMonth)
{
    // Rounds up to whole days, so that the sum is there on the day named: 1200.00 at 365.00 a
    // month takes exactly 100 days, and one cent more takes 101. `perMonth` must be above zero, as
    // it is the divisor.
    const Cents daysNeeded = (remaining * daysPerYear + perMonth * 12 - 1) / (perMonth * 12);
    return today + days(std::max<Cents>(1, daysNeeded));
}

json progressOf(const Goal &goal, Cents remaining, sys_days today)
{
    // Rounded down, so 199.99 of 200.00 shows 99 and not 100. The test on the target keeps a zero
    // target from being a divisor.
    const auto percent = goal.target > 0 ? std::min<Cents>(100, goal.saved * 100 / goal.target) : 0;
    return {{"saved", DemoWire::moneyText(goal.saved)},
            {"target", DemoWire::moneyText(goal.target)},
            {"remaining", DemoWire::moneyText(remaining)},
            {"percent", percent},
            {"currency", DemoLedger::homeCurrency},
            {"asOf", DemoWire::dayText(today)},
            {"stale", false}};
}

} // namespace

json preview(const DemoLedger &ledger, const Goal &goal, DemoLanguage language)
{
    // Returns a std::string so that the sentences below can be joined with +.
    const auto in = [language](const char *english, const char *spanish) {
        return std::string(inLanguage(language, english, spanish));
    };
    const auto today = ledger.lastDay();
    const Cents remaining = std::max<Cents>(0, goal.target - goal.saved);
    const bool knowsIncome = !ledger.transactions().empty();
    const Spare spare = spareOf(ledger);
    json plan {{"assumptions",
                {{"incomeKnown", knowsIncome},
                 {"payCycleKnown", knowsIncome},
                 {"incomplete", !knowsIncome}}}};
    // Captures `plan` by reference, so each call answers with whatever the updates before it have
    // added.
    const auto answer = [&] {
        return json {{"progress", progressOf(goal, remaining, today)}, {"plan", plan}};
    };
    // Tested before the income, so a goal already reached is told so even when the ledger is
    // empty.
    if (remaining == 0) {
        plan.update({{"status", "reached"},
                     {"reasonCode", "ok"},
                     {"message",
                      in("You have saved all of this goal.", "Ya ahorraste todo este objetivo.")}});
        return answer();
    }
    // A spare of zero must stop here, because reachedBy() divides by it.
    if (!knowsIncome || spare.perMonth == 0) {
        plan.update({{"status", "needs_info"},
                     {"reasonCode", "no_income"},
                     {"message",
                      in("Connect a bank so that we can see what you can put aside.",
                         "Conecta un banco para que podamos ver cuánto puedes apartar.")}});
        return answer();
    }
    // With 1200.00 to go and 365.00 a month to spare, the earliest day is 100 days off and the
    // suggested one 133.
    const auto earliest = reachedBy(today, remaining, spare.perMonth);
    // A third more time than the earliest day needs, so that months that go less well still keep
    // it: saving towards it takes three quarters of what she keeps, a realistic plan.
    const auto suggested = today + (earliest - today) * 4 / 3;
    plan.update({{"spare",
                  {{"perMonth", DemoWire::moneyText(spare.perMonth)},
                   {"availableNow", DemoWire::moneyText(spare.availableNow)}}},
                 {"suggestedDate", DemoWire::dayText(suggested)},
                 {"earliestRealisticDate", DemoWire::dayText(earliest)}});
    // The goal's own deadline wins over the suggested day, which stands in only when asked for.
    std::optional<sys_days> target = goal.deadline;
    if (!target && goal.suggestDate)
        target = suggested;
    if (!target) {
        plan.update({{"status", "no_date"},
                     {"reasonCode", "ok"},
                     {"message",
                      in("You could reach it by ", "Podrías alcanzarlo para el ")
                              + spokenDay(language, suggested, true)
                              + in(". Pick a day to see what to save.",
                                   ". Elige un día para ver cuánto ahorrar.")}});
        return answer();
    }
    // A deadline of today or earlier counts as one day left, which avoids a division by zero and
    // asks for the whole sum at once. With 1200.00 to go in 100 days, the plan needs 365.00 a
    // month or 84.00 a week.
    const Cents daysLeft = std::max<Cents>(1, (*target - today).count());
    const Cents perMonth = remaining * daysPerYear / 12 / daysLeft;
    const Cents perWeek = remaining * 7 / daysLeft;
    // Up to 80% of the spare is realistic and up to all of it is tight: with 365.00 to spare, that
    // is up to 292.00 and up to 365.00 a month. Multiplying both sides keeps the comparison in
    // whole cents.
    const char *status = perMonth * 10 <= spare.perMonth * 8 ? "realistic"
            : perMonth <= spare.perMonth                     ? "tight"
                                                             : "not_realistic";
    const std::string by = in(" by ", " para el ") + spokenDay(language, *target, true) + ".";
    plan.update({{"status", status},
                 {"reasonCode", "ok"},
                 {"message",
                  perMonth <= spare.perMonth
                          ? in("Save about ", "Ahorra unos ") + DemoWire::spokenMoney(perWeek)
                                  + in(" a week to get there", " por semana para lograrlo") + by
                          : in("You would need ", "Necesitarías ") + DemoWire::spokenMoney(perMonth)
                                  + in(" a month, more than you keep each month, to get there",
                                       " al mes, más de lo que te queda cada mes, para lograrlo")
                                  + by},
                 {"targetDate", DemoWire::dayText(*target)},
                 {"targetDateSource", goal.deadline ? "deadline" : "suggested"},
                 {"required",
                  {{"perWeek", DemoWire::moneyText(perWeek)},
                   {"perMonth", DemoWire::moneyText(perMonth)},
                   {"perPayPeriod",
                    {{"amount", DemoWire::moneyText(remaining * 14 / daysLeft)},
                     {"cycle", "fortnightly"}}}}},
                 {"neededPerMonth", DemoWire::moneyText(perMonth)},
                 {"shortfallPerMonth",
                  DemoWire::moneyText(std::max<Cents>(0, perMonth - spare.perMonth))}});
    return answer();
}

} // namespace Fake::DemoGoalPlan

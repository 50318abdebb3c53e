/*
 * Writes a user's notification inbox out of the ledger and the budgets, so its texts agree with
 * the figures shown elsewhere. inbox() joins the given events with a spending alert, a notice of
 * an overrun period, weekly digests and bill reminders, each worded by one Words object. It then
 * drops what lies after the ledger's moment, sorts the newest first and marks the recent ones
 * unread. The builders leave everything read and in no overall order, so these last steps must
 * follow them.
 */
#include "DemoNotifications.h"

#include "DemoRecords.h"
#include "DemoWire.h"

#include <algorithm>
#include <array>
#include <string>

namespace Fake::DemoNotifications {

namespace {

using namespace std::chrono;
using nlohmann::json;

constexpr int digestWeeks = 3;
// How far back due dates are looked at; the reminders themselves come some days earlier still.
constexpr int reminderDays = 21;
// Counts the last day itself: with 3, that day and the two before it.
constexpr int unreadDays = 3;

// The English or the Spanish words, as a text to build on.
struct Words
{
    DemoLanguage language;

    // Returns a std::string rather than a literal, so that the pieces of a sentence can be joined
    // with +.
    std::string operator()(const char *english, const char *spanish) const
    {
        return inLanguage(language, english, spanish);
    }
    // "1 day", "3 days".
    std::string days(int count) const
    {
        return std::to_string(count)
                + (count == 1 ? (*this)(" day", " día") : (*this)(" days", " días"));
    }
    std::string named(const std::string &english) const
    {
        return nameInLanguage(language, english);
    }
};

// Reads a signed amount: the minus is taken off before parsing and put back on the result, so
// "-12.50" is read as "12.50" and then negated. A text that cannot be read counts as 0.
Cents centsOf(const json &amount)
{
    const auto text = amount.get<std::string>();
    const bool negative = text.starts_with('-');
    const auto cents = DemoWire::centsOf(negative ? text.substr(1) : text).value_or(0);
    return negative ? -cents : cents;
}

// The form shared by all notifications made here. They start as read, and inbox() later marks the
// recent ones unread.
json notification(std::string id, std::string title, std::string body, const char *type,
                  sys_seconds at, json data)
{
    return {{"id", std::move(id)},
            {"title", std::move(title)},
            {"body", std::move(body)},
            {"notificationType", type},
            {"channel", "in_app"},
            {"isRead", true},
            {"createdAt", DemoWire::momentText(at)},
            {"data", std::move(data)}};
}

// The budget most at risk that has passed one of its alert points, with the highest point passed.
// Told at a quarter to eight in the morning: today's, or yesterday's before today's has come.
std::optional<json> spendingAlert(const json &budgets, const DemoLedger &ledger, const Words &in)
{
    const auto morning = [&ledger](sys_days day) {
        return ledger.zone().momentOf(day, hours(7) + minutes(45));
    };
    // With the ledger drawn up to 07:30, today's 07:45 is still to come and yesterday's is used;
    // from 07:45 on it is today's. A later moment than the ledger's would be dropped by inbox().
    const auto toldAt = morning(ledger.lastDay()) <= ledger.until()
            ? morning(ledger.lastDay())
            : morning(ledger.lastDay() - days(1));
    const json *alerted = nullptr;
    int alertPoint = 0;
    for (const auto &budget : budgets) {
        // The fraction is cut to whole percent: 0.876 gives 87, which passes an alert point of 75
        // but not one of 90.
        const int percent = int(budget.at("fraction").get<double>() * 100);
        int passed = 0;
        // Keeps the highest point reached, whatever order the points are listed in; 0 means that
        // none was.
        for (const auto &point : budget.at("alertPoints"))
            passed = point.get<int>() <= percent ? std::max(passed, point.get<int>()) : passed;
        // Budgets that passed no point are left out before fractions are compared. On equal
        // fractions the earlier budget stays.
        if (passed > 0 && (!alerted || budget.at("fraction") > alerted->at("fraction"))) {
            alerted = &budget;
            alertPoint = passed;
        }
    }
    if (!alerted)
        return std::nullopt;
    const auto category = in.named(alerted->at("category").get<std::string>());
    const Cents remaining = centsOf(alerted->at("remaining"));
    const auto days = in.days(alerted->at("daysLeft").get<int>());
    // A budget spent to the last cent has 0 remaining and is not over; it gets the percentage
    // title with the alert point passed, not the exact share spent.
    const bool over = remaining < 0;
    const auto money = DemoWire::spokenMoney(remaining);
    return notification(
            "ntf_alert_" + alerted->at("id").get<std::string>(),
            over ? category + in(" is over budget", " superó su presupuesto")
                 : category + in(" is at ", " va en ") + std::to_string(alertPoint)
                            + in("%", "\u00a0%"),
            over ? in("You are ", "Te pasaste ") + money
                            + in(" over your ", " de tu presupuesto de ") + category
                            + in(" budget with ", ", con ") + days + in(" to go.", " por delante.")
                 : in("You have ", "Te quedan ") + money + in(" left in ", " en ") + category
                            + in(" for the next ", ", con ") + days + in(".", " por delante."),
            "spending_alert", toldAt, {{"route", "budgets"}, {"budgetId", alerted->at("id")}});
}

// The newest closed budget period that went over, told the day after it ended.
std::optional<json> overBudget(const json &history, const json &budgets, const DemoZone &zone,
                               const Words &in)
{
    const json *newest = nullptr;
    for (const auto &period : history.at("results")) {
        // The dates are compared as text, which gives the right order as long as they are written
        // year first. Of two periods that end on the same day, the first listed is kept.
        if (period.at("status") == "over"
            && (!newest || period.at("periodEnd") > newest->at("periodEnd")))
            newest = &period;
    }
    if (!newest)
        return std::nullopt;
    const auto budget = std::ranges::find_if(
            budgets, [&](const json &each) { return each.at("id") == newest->at("budgetId"); });
    const auto category = budget == budgets.end()
            ? in("A", "Un presupuesto")
            : in.named(budget->at("category").get<std::string>());
    // The overrun is what was spent beyond the budget: 130.00 spent on a budget of 100.00 gives
    // 30.00.
    const Cents over = centsOf(newest->at("actualSpend")) - centsOf(newest->at("budgetAmount"));
    const auto ended = DemoWire::dayOf(newest->at("periodEnd").get<std::string>()).value();
    return notification(
            "ntf_over_" + newest->at("id").get<std::string>(),
            category + in(" went over budget", " se pasó del presupuesto"),
            in("You went ", "Te pasaste ") + DemoWire::spokenMoney(over)
                    + in(" over your ", " de tu presupuesto de ") + category
                    + in(" budget in the period that ended on ", " en el periodo que terminó el ")
                    + spokenDay(in.language, ended) + ".",
            "spending_alert", zone.momentOf(ended + days(1), hours(9) + minutes(30)),
            {{"route", "budgets"}, {"budgetId", newest->at("budgetId")}});
}

// Adds up the debits between two days and leaves out transfers between the user's own accounts,
// which are not spending.
Cents spentBetween(const DemoLedger &ledger, sys_days first, sys_days last)
{
    Cents spent = 0;
    // The filters are the same text parameters a query would carry, so the selection is left to
    // DemoRecords and not repeated here.
    for (const auto *transaction :
         DemoRecords::matchingTransactions(ledger,
                                           {{"transaction_type", "debit"},
                                            {"from_date", DemoWire::dayText(first)},
                                            {"to_date", DemoWire::dayText(last)},
                                            {"exclude_internal_transfers", "true"}}))
        spent -= transaction->amount;
    // Debits are negative in the ledger; subtracting them makes the sum a positive amount spent.
    return spent;
}

// Each week from Monday to Sunday, told on its Sunday evening.
json digests(const DemoLedger &ledger, const Words &in)
{
    json told = json::array();
    const auto today = ledger.lastDay();
    // The difference of two weekdays is 0 to 6 days, so this is the latest Sunday up to today:
    // from a Wednesday it goes back three days.
    auto sunday = today - (weekday(today) - Sunday);
    // When today is a Sunday its own week is left out, and the newest digest is that of a week
    // ago.
    if (sunday == today)
        sunday -= days(7);
    for (int week = 0; week < digestWeeks; ++week, sunday -= days(7)) {
        // Both spans are seven whole days that do not overlap: for Sunday the 14th this is the 8th
        // to the 14th, and the one before it the 1st to the 7th.
        const Cents spent = spentBetween(ledger, sunday - days(6), sunday);
        const Cents before = spentBetween(ledger, sunday - days(13), sunday - days(7));
        const Cents change = spent - before;
        // The Sunday's date in the id keeps the digests apart. They carry null as their data, so
        // unlike the others they name no route.
        told.push_back(notification(
                "ntf_digest_" + DemoWire::dayText(sunday),
                in("Your weekly digest is ready", "Tu resumen semanal está listo"),
                in("You spent ", "Gastaste ") + DemoWire::spokenMoney(spent)
                        + in(" this week, ", " esta semana, ") + DemoWire::spokenMoney(change)
                        + (change < 0 ? in(" less", " menos") : in(" more", " más"))
                        + in(" than last week.", " que la semana pasada."),
                "weekly_digest", ledger.zone().momentOf(sunday, hours(21)), nullptr));
    }
    return told;
}

json reminders(const DemoLedger &ledger, const Words &in)
{
    json told = json::array();
    const auto today = ledger.lastDay();
    for (const auto &bill : ledger.bills()) {
        // A bill gets reminders only once it is confirmed and has a number of days set, which
        // makes the dereference below valid.
        if (!bill.confirmed || !bill.reminderDaysBefore)
            continue;
        const int before = *bill.reminderDaysBefore;
        // The window reaches past today because a bill still to come may have been reminded of
        // already. With 3 days' notice and today the 20th, a bill due on the 23rd belongs in it.
        for (const auto due : bill.dueDates(today - days(reminderDays), today + days(before))) {
            const auto remindedOn = due - days(before);
            // Keeps out reminders of a later day: with 3 days' notice on the 20th, one for a bill
            // due on the 24th would come on the 21st.
            if (remindedOn > today)
                continue;
            // The due date is part of the id, so the reminders of one bill for different dates
            // stay apart.
            told.push_back(notification(
                    "ntf_remind_" + bill.id.substr(0, 8) + "_" + DemoWire::dayText(due),
                    in.named(bill.label) + in(" is due in ", " vence en ") + in.days(before),
                    bill.merchant + in(" will take about ", " cobrará unos ")
                            + DemoWire::spokenMoney(ledger.history(bill).averageCharge())
                            + in(" from your ", " de tu cuenta ")
                            + ledger.account(bill.account).name + ".",
                    "recurring_expense_reminder", ledger.zone().momentOf(remindedOn, hours(8)),
                    {{"route", "recurring"}}));
        }
    }
    return told;
}

} // namespace

json inbox(const DemoLedger &ledger, const json &budgets, const json &history, const json &events,
           DemoLanguage language)
{
    const Words in {language};
    // Kept in a variable because both iterators below must come from the same document.
    const auto worded = inLanguage(language, events);
    std::vector<json> all(worded.begin(), worded.end());
    for (const auto &made :
         {spendingAlert(budgets, ledger, in), overBudget(history, budgets, ledger.zone(), in)}) {
        // Either builder gives nothing when no budget qualifies, and then no entry is added.
        if (made)
            all.push_back(*made);
    }
    for (const auto &list : {digests(ledger, in), reminders(ledger, in)})
        all.insert(all.end(), list.begin(), list.end());
    // What falls later on the last day than the moment the year was drawn up to is not told yet.
    if (ledger.until() != sys_seconds::max()) {
        // The moments are compared as text, here and in the sort, so the given events must write
        // createdAt in the form momentText gives.
        const auto now = DemoWire::momentText(ledger.until());
        std::erase_if(all, [&](const json &told) {
            return told.at("createdAt").get<std::string>() > now;
        });
    }
    // Newest first. The sort is stable, so entries of the same moment keep the order in which they
    // were added: events, alert, overrun, digests, reminders.
    std::ranges::stable_sort(all, std::ranges::greater {}, [](const json &told) {
        return told.at("createdAt").get<std::string>();
    });
    // With the last day the 20th this is the 18th. It is a bare date, and a moment of that day has
    // it as its beginning and so compares greater, which makes the whole day count as unread.
    const auto unreadFrom = DemoWire::dayText(ledger.lastDay() - days(unreadDays - 1));
    json listed = json::array();
    for (auto &told : all) {
        // Digests keep their read mark however new they are. Nothing is set to read here, so an
        // older event keeps the mark it came with.
        if (told.at("notificationType") != "weekly_digest"
            && told.at("createdAt").get<std::string>() >= unreadFrom)
            told["isRead"] = false;
        listed.push_back(std::move(told));
    }
    return listed;
}

} // namespace Fake::DemoNotifications

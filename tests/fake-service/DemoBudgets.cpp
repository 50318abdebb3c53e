/*
 * Answers the budget and spending-mission routes of the fake service from a list of budgets held
 * under a mutex and from the ledger of the demo year, fetched anew for an answer that shows
 * figures. No period figure is stored: standing() adds up a category's debits between a period's
 * first and last day, and the lists, the history, the missions and the answers to a new or changed
 * budget are built on it. Readers copy the list through budgets() and calculate without the lock,
 * while create(), changeAlerts() and remove() hold it for the change itself.
 */
#include "DemoBudgets.h"

#include "DemoLanguage.h"
#include "DemoRecords.h"
#include "DemoWire.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

namespace Fake {

namespace {

using namespace std::chrono;
using nlohmann::json;

// The closed periods a budget's history shows before its current one.
int closedPeriodsShown(DemoPeriod period)
{
    // The count leaves out the current period, which history() adds, so a weekly budget shows up
    // to six entries. Monthly leaves the switch and takes the value after it, which also gives the
    // function a result on every path.
    switch (period) {
    case DemoPeriod::weekly:
        return 5;
    case DemoPeriod::fortnightly:
        return 3;
    case DemoPeriod::monthly:
        break;
    }
    return 2;
}

// What keeping under a budget for one period earns, in XP and in coins.
std::pair<int, int> periodReward(DemoPeriod period)
{
    switch (period) {
    case DemoPeriod::weekly:
        return {25, 3};
    case DemoPeriod::fortnightly:
        return {40, 5};
    case DemoPeriod::monthly:
        break;
    }
    return {80, 8};
}

// The categories that budgets are suggested for: everyday spending, not bills or transfers.
constexpr std::array suggestedCategories {
        "Groceries", "Dining",        "Transport", "Health",
        "Shopping",  "Entertainment", "Family",    "Fitness & Personal Care"};
// Thirteen whole weeks, so each weekday weighs the same in the total. The first and the last day
// both count, which is why suggestions() goes back one day less than this.
constexpr int suggestionDays = 91;
constexpr std::size_t suggestionCount = 4;
// 365 / 12 / 7, as the application converts a month into weeks.
constexpr double weeksPerMonth = 4.3452380952;

// The standing of a period by the share of the limit spent, as the home screen words a
// mission's: over the limit, four fifths and more, half and more, or on track.
std::string budgetStatusOf(const DemoBudgets::Standing &standing, Cents amount)
{
    // The shares are compared by multiplying whole cents, which avoids rounding at the borders.
    // With a limit of 250.00, 125.00 spent is "risk" (25000 >= 25000) and 200.00 is "critical"
    // (100000 >= 100000); exactly 250.00 is still "critical", since "over" needs a cent more.
    if (standing.spent > amount)
        return "over";
    if (standing.spent * 5 >= amount * 4)
        return "critical";
    return standing.spent * 2 >= amount ? "risk" : "on_track";
}

json alertPointsJson(const std::vector<int> &points)
{
    json list = json::array();
    for (const int point : points)
        list.push_back(point);
    return list;
}

// The alert entries of a body, checked; a message per field for what cannot be read.
struct AlertChanges
{
    // Empty both when the body leaves the entry out and when its value is refused, so callers must
    // look at `refused` before they take an empty value to mean "no change".
    std::optional<std::vector<int>> points;
    std::optional<bool> paceAlert;
    json refused = json::object();
};

AlertChanges alertChangesOf(const json &body, DemoLanguage language)
{
    AlertChanges changes;
    if (body.contains("alertPoints")) {
        const auto &points = body.at("alertPoints");
        std::vector<int> read;
        // The check collects the numbers as it goes and stops at the first bad entry; what it has
        // read by then is dropped with the refusal. An empty list passes and stands for a budget
        // without alert points.
        const bool readable
                = points.is_array() && std::ranges::all_of(points, [&](const json &p) {
                      // The type is tested first because get<int>() throws for text and would
                      // silently cut a fraction such as 80.5 down to 80.
                      if (!p.is_number_integer() || p.get<int>() < 1 || p.get<int>() > 100)
                          return false;
                      read.push_back(p.get<int>());
                      return true;
                  });
        if (readable) {
            // std::unique drops only neighbouring duplicates, so the sort has to come first: 100,
            // 80, 80 becomes 80, 100.
            std::ranges::sort(read);
            read.erase(std::unique(read.begin(), read.end()), read.end());
            changes.points = std::move(read);
        } else {
            changes.refused["alertPoints"]
                    = {inLanguage(language, "Alert points are whole percents from 1 to 100.",
                                  "Los puntos de alerta son porcentajes enteros del 1 al 100.")};
        }
    }
    if (body.contains("paceAlert")) {
        if (body.at("paceAlert").is_boolean())
            changes.paceAlert = body.at("paceAlert").get<bool>();
        else
            changes.refused["paceAlert"]
                    = {inLanguage(language, "Must be true or false.", "Debe ser true o false.")};
    }
    return changes;
}

json budgetsBodyOf(const RecordedRequest &request)
{
    // With exceptions off, text that is not JSON gives a discarded value, which fails the callers'
    // is_object() test and ends as a 400. An empty body counts as an empty object: create() then
    // reports the missing fields, and changeAlerts() changes nothing.
    return request.body.empty() ? json::object() : json::parse(request.body, nullptr, false);
}

Answer refusedBudgetFields(const json &refused)
{
    return Answer::json(refused, 400);
}

Answer categoryBudgetNotFound()
{
    return Answer::json({{"detail", "Not found."}}, 404);
}

// Debits of the category in the period, up to the year's last day, as the transactions route
// lists them.
std::vector<std::pair<std::string, std::string>> periodFilters(const DemoBudgets::Budget &budget,
                                                               sys_days first, sys_days last)
{
    // Both standing() and transactions() filter with this list, so the amount spent and the debits
    // listed for a period agree. A change here must suit both.
    return {{"transaction_type", "debit"},
            {"category", budget.category},
            {"from_date", DemoWire::dayText(first)},
            {"to_date", DemoWire::dayText(last)}};
}

} // namespace

DemoBudgets::DemoBudgets(DemoYear year, const json &seed)
    : m_year(std::move(year))
{
    // An amount or period name that cannot be read makes value() throw std::bad_optional_access,
    // so a bad seed stops the construction instead of leaving a budget out.
    for (const auto &record : seed) {
        Budget budget {.id = record.at("id").get<std::string>(),
                       .category = record.at("category").get<std::string>(),
                       .amount = DemoWire::centsOf(record.at("amount").get<std::string>()).value(),
                       .period
                       = demoPeriodNamed(record.at("periodType").get<std::string>()).value(),
                       .alertPoints = record.at("alertPoints").get<std::vector<int>>(),
                       .paceAlert = record.at("paceAlert").get<bool>(),
                       .since = sys_days {}};
        // The `since` set above is the epoch, 1 January 1970, which keeps history() from cutting
        // the closed periods of a seeded budget short.
        m_budgets.push_back(std::move(budget));
    }
}

std::vector<DemoBudgets::Budget> DemoBudgets::budgets() const
{
    // The lock covers just the copy. Callers work on a snapshot, so a budget changed or removed
    // meanwhile does not disturb their loops.
    const std::lock_guard lock(m_mutex);
    return m_budgets;
}

DemoBudgets::Standing DemoBudgets::standing(const DemoLedger &ledger, const Budget &budget,
                                            sys_days day)
{
    Standing standing;
    standing.first = budgetPeriodStart(budget.period, day);
    standing.last = lastDayOf(budget.period, standing.first);
    // The amounts are subtracted because debits stand in the ledger as negative numbers: debits of
    // -12.00 and -8.00 make 20.00 spent. A period without debits keeps the 0 from Standing.
    for (const auto *transaction : DemoRecords::matchingTransactions(
                 ledger, periodFilters(budget, standing.first, standing.last)))
        standing.spent -= transaction->amount;
    return standing;
}

json DemoBudgets::budgetJson(const DemoLedger &ledger, const Budget &budget) const
{
    const auto today = ledger.lastDay();
    const auto current = standing(ledger, budget, today);
    // The division relies on a limit other than zero, which create() ensures for new budgets. The
    // result is rounded to four places below, so 100.00 of 300.00 gives 0.3333, while the status
    // is worked out from the exact cents.
    const double fraction = double(current.spent) / double(budget.amount);
    // Past the limit, "remaining" turns negative and "fraction" exceeds 1. "daysLeft" leaves today
    // out, so it is 0 on the period's last day.
    return {{"id", budget.id},
            {"category", budget.category},
            // The application names the category from its catalogue, in its own language.
            {"categoryLabel", nullptr},
            {"amount", DemoWire::moneyText(budget.amount)},
            {"periodType", periodKey(budget.period)},
            {"isActive", true},
            {"spent", DemoWire::moneyText(current.spent)},
            {"remaining", DemoWire::moneyText(budget.amount - current.spent)},
            {"fraction", std::round(fraction * 10'000) / 10'000},
            {"status", budgetStatusOf(current, budget.amount)},
            {"periodEnd", DemoWire::dayText(current.last)},
            {"daysLeft", (current.last - today).count()},
            {"alertPoints", alertPointsJson(budget.alertPoints)},
            {"paceAlert", budget.paceAlert}};
}

json DemoBudgets::list() const
{
    // Fetched once for the whole answer, so that the budgets in it are measured against the same
    // ledger and the same last day.
    const auto ledger = m_year();
    json listed = json::array();
    for (const auto &budget : budgets())
        listed.push_back(budgetJson(*ledger, budget));
    return listed;
}

json DemoBudgets::history() const
{
    const auto ledger = m_year();
    const auto today = ledger->lastDay();
    json periods = json::array();
    for (const auto &budget : budgets()) {
        auto day = today;
        // Round 0 is the current period, hence the <=. The entries run newest first within a
        // budget, and the budgets follow one another, so the whole list is not in date order.
        for (int closed = 0; closed <= closedPeriodsShown(budget.period); ++closed) {
            const auto period = standing(*ledger, budget, day);
            // A period that ended before the budget's first one does not belong to it, and neither
            // do those before it, so the loop can end. A budget made today shows its pending
            // period alone.
            if (period.last < budget.since)
                break;
            const bool pending = closed == 0;
            const bool under = period.spent <= budget.amount;
            // The current period is "pending" with 0 XP even when its limit is already passed.
            // Closed periods are judged by the budget's present limit, since no earlier one is
            // kept; spending exactly the limit counts as "under".
            periods.push_back(
                    {{"id", "period-" + budget.id + "-" + DemoWire::dayText(period.first)},
                     {"budgetId", budget.id},
                     {"periodStart", DemoWire::dayText(period.first)},
                     {"periodEnd", DemoWire::dayText(period.last)},
                     {"actualSpend", DemoWire::moneyText(period.spent)},
                     {"budgetAmount", DemoWire::moneyText(budget.amount)},
                     {"xpAwarded", !pending && under ? periodReward(budget.period).first : 0},
                     {"status", pending ? "pending" : (under ? "under" : "over")}});
            // The day before this period lies in the one before it, and standing() finds that
            // period's bounds from it: after a week from the 8th to the 14th, the 7th leads to the
            // week that ends then.
            day = period.first - days(1);
        }
    }
    return {{"count", periods.size()},
            {"next", nullptr},
            {"previous", nullptr},
            {"results", periods}};
}

std::optional<json>
DemoBudgets::transactions(const std::string &budgetId,
                          const std::vector<std::pair<std::string, std::string>> &query,
                          const std::string &baseUrl) const
{
    // `budget` below is an iterator into this copy, so the copy has to live until the function
    // returns.
    const auto all = budgets();
    // The budget is looked up before the query is read, so an unknown id leads to 404 even when
    // "period_start" is malformed.
    const auto budget = std::ranges::find(all, budgetId, &Budget::id);
    if (budget == all.end())
        return std::nullopt;
    const auto ledger = m_year();
    auto first = budgetPeriodStart(budget->period, ledger->lastDay());
    std::vector<std::pair<std::string, std::string>> paging;
    for (const auto &[name, value] : query) {
        if (name == "period_start") {
            const auto day = DemoWire::dayOf(value);
            if (!day)
                throw std::invalid_argument(
                        "\"period_start\" must be a day written yyyy-MM-dd, not \"" + value + "\"");
            // The day is taken as the start without being moved to a period border; the last day
            // is then worked out from it.
            first = *day;
        } else if (name == "limit" || name == "offset") {
            // Just the paging items are passed on. Other names in the query are ignored, so a
            // request cannot replace the category or the dates set by periodFilters().
            paging.emplace_back(name, value);
        }
    }
    auto filters = periodFilters(*budget, first, lastDayOf(budget->period, first));
    filters.insert(filters.end(), paging.begin(), paging.end());
    return DemoRecords::transactions(*ledger, filters, baseUrl);
}

json DemoBudgets::suggestions() const
{
    const auto ledger = m_year();
    const auto held = budgets();
    // Ninety days back from the last day, which makes 91 with that day included. The filters below
    // need no end date, as the window runs to the end of the ledger.
    const auto from = ledger->lastDay() - days(suggestionDays - 1);
    struct Spending
    {
        std::string category;
        Cents total = 0;
        int count = 0;
    };
    std::vector<Spending> spending;
    for (const auto *category : suggestedCategories) {
        // A category with a budget gets no suggestion; removing the budget brings it back if it
        // has debits in the window.
        if (std::ranges::find(held, category, &Budget::category) != held.end())
            continue;
        Spending seen {category};
        for (const auto *transaction :
             DemoRecords::matchingTransactions(*ledger,
                                               {{"transaction_type", "debit"},
                                                {"category", category},
                                                {"from_date", DemoWire::dayText(from)},
                                                {"exclude_internal_transfers", "true"}})) {
            seen.total -= transaction->amount;
            ++seen.count;
        }
        if (seen.count > 0)
            spending.push_back(std::move(seen));
    }
    // Sorting comes before the cut to four, so the largest totals are kept. Being stable, it
    // leaves equal totals in the order of suggestedCategories.
    std::ranges::stable_sort(spending, std::ranges::greater(), &Spending::total);
    json suggested = json::array();
    for (const auto &seen : spending) {
        if (suggested.size() == suggestionCount)
            break;
        // Multiplying before dividing keeps the cents that whole-number division would lose early.
        // A total of 910.00 gives 91000 * 365 / 12 / 91 = 30416, a typical month of 304.16.
        const Cents typical = seen.total * 365 / 12 / suggestionDays;
        // A round limit a little above the typical month.
        const Cents monthly = (typical + 9'99) / 10'00 * 10'00;
        // 310.00 a month gives 71.34 a week. The fortnightly amount doubles this rounded figure,
        // 142.68, so the two agree to the cent.
        const auto weekly = Cents(std::llround(double(monthly) / weeksPerMonth));
        suggested.push_back({{"category", seen.category},
                             {"categoryLabel", nullptr},
                             {"suggestedAmount", DemoWire::moneyText(monthly)},
                             {"transactionCount", seen.count},
                             {"suggestedAmounts",
                              {{"weekly", DemoWire::moneyText(weekly)},
                               {"fortnightly", DemoWire::moneyText(weekly * 2)},
                               {"monthly", DemoWire::moneyText(monthly)}}},
                             {"typicalSpend", DemoWire::moneyText(typical)}});
    }
    return suggested;
}

json DemoBudgets::missions() const
{
    const auto ledger = m_year();
    const auto today = ledger->lastDay();
    json listed = json::array();
    // Budgets already over their limit are listed too; mission() is what passes over them.
    for (const auto &budget : budgets()) {
        const auto current = standing(*ledger, budget, today);
        const auto [xp, coins] = periodReward(budget.period);
        listed.push_back({{"category", budget.category},
                          {"actualSpend", DemoWire::moneyText(current.spent)},
                          {"budgetAmount", DemoWire::moneyText(budget.amount)},
                          {"daysRemaining", (current.last - today).count()},
                          {"reward", {{"xp", xp}, {"coins", coins}}}});
    }
    return listed;
}

json DemoBudgets::mission() const
{
    for (const auto &candidate : missions()) {
        // The money texts are read back into cents because as text "90.00" would compare greater
        // than "100.00". A budget spent exactly to its limit still qualifies, and without a
        // candidate the answer is JSON null.
        const auto spent = DemoWire::centsOf(candidate.at("actualSpend").get<std::string>());
        const auto limit = DemoWire::centsOf(candidate.at("budgetAmount").get<std::string>());
        if (spent <= limit)
            return candidate;
    }
    return nullptr;
}

Answer DemoBudgets::create(const RecordedRequest &request)
{
    const auto body = budgetsBodyOf(request);
    if (!body.is_object())
        return Answer::json({{"detail", "The budget must be a JSON object."}}, 400);
    json refused = json::object();
    const auto language = demoLanguageOf(request);
    // Notes a missing or non-text field in `refused` and lets the checks go on, so one answer can
    // report several fields. The braces make each message a list of one.
    const auto text = [&](const char *key) -> std::optional<std::string> {
        if (body.contains(key) && body.at(key).is_string())
            return body.at(key).get<std::string>();
        refused[key]
                = {inLanguage(language, "This field is required.", "Este campo es obligatorio.")};
        return std::nullopt;
    };
    const auto category = text("category");
    const auto amountText = text("amount");
    const auto periodText = text("periodType");
    // A missing field reads as the empty text, which names no amount and no period.
    const auto amount = DemoWire::centsOf(amountText.value_or(""));
    // The test of amountText keeps the "required" message of a missing field from being
    // overwritten by this one; the period below is guarded the same way.
    if (amountText && (!amount || *amount == 0))
        refused["amount"] = {inLanguage(language, "Enter an amount above zero, such as \"250.00\".",
                                        "Ingresa un monto mayor que cero, como \"250.00\".")};
    const auto period = demoPeriodNamed(periodText.value_or(""));
    if (periodText && !period)
        refused["periodType"] = {inLanguage(language, "Choose weekly, fortnightly or monthly.",
                                            "Elige semanal, quincenal o mensual.")};
    if (category && DemoWire::trimmed(*category).empty())
        refused["category"] = {inLanguage(language, "Choose a category.", "Elige una categoría.")};
    const auto alerts = alertChangesOf(body, language);
    refused.update(alerts.refused);
    // Past this point category, amount and period are known to hold values, since a failure of any
    // of them has left an entry in `refused`. The dereferences below depend on it.
    if (!refused.empty())
        return refusedBudgetFields(refused);

    const auto ledger = m_year();
    // `since` is the start of the running period, not today, so spending earlier in that period
    // counts at once.
    Budget made {.category = *category,
                 .amount = *amount,
                 .period = *period,
                 .alertPoints = alerts.points.value_or(std::vector<int> {80, 100}),
                 .paceAlert = alerts.paceAlert.value_or(true),
                 .since = budgetPeriodStart(*period, ledger->lastDay())};
    {
        // Numbering, removal and insertion share one lock, so no reader sees the category with two
        // budgets or with none in between. The replacement has a new id, and requests with the old
        // one get 404.
        const std::lock_guard lock(m_mutex);
        made.id = "budget-" + std::to_string(++m_lastId);
        // One budget a category: a new one takes the place of the old.
        std::erase_if(m_budgets, [&](const Budget &held) { return held.category == *category; });
        m_budgets.push_back(made);
    }
    return Answer::json(budgetJson(*ledger, made), 201);
}

Answer DemoBudgets::changeAlerts(const RecordedRequest &request)
{
    const auto body = budgetsBodyOf(request);
    const auto language = demoLanguageOf(request);
    if (!body.is_object())
        return Answer::json({{"detail",
                              inLanguage(language, "The alert changes must be a JSON object.",
                                         "Los cambios de las alertas deben ser un "
                                         "objeto JSON.")}},
                            400);
    // The body is checked in full before the budget is looked up, so a bad entry changes nothing,
    // even when the other entry is good.
    const auto changes = alertChangesOf(body, language);
    if (!changes.refused.empty())
        return refusedBudgetFields(changes.refused);
    Budget changed;
    {
        const std::lock_guard lock(m_mutex);
        const auto found
                = std::ranges::find(m_budgets, request.pathParameters.at("id"), &Budget::id);
        if (found == m_budgets.end())
            return categoryBudgetNotFound();
        if (changes.points)
            found->alertPoints = *changes.points;
        if (changes.paceAlert)
            found->paceAlert = *changes.paceAlert;
        // The copy lets the answer be calculated after the lock is released.
        changed = *found;
    }
    return Answer::json(budgetJson(*m_year(), changed));
}

Answer DemoBudgets::remove(const RecordedRequest &request)
{
    const std::lock_guard lock(m_mutex);
    // The number of erased budgets tells a removal from an unknown id, so a repeated DELETE gets
    // 404.
    if (std::erase_if(
                m_budgets,
                [&](const Budget &held) { return held.id == request.pathParameters.at("id"); })
        == 0)
        return categoryBudgetNotFound();
    return Answer {204, {}, std::nullopt};
}

void DemoBudgets::addRoutes(RouteTable &routes, std::shared_ptr<DemoBudgets> budgets)
{
    // Turns a const method without arguments into a handler. The handlers hold the shared pointer
    // by value, which keeps the budgets alive as long as the routes.
    const auto answering = [budgets](json (DemoBudgets::*answer)() const) {
        return [budgets, answer](const RecordedRequest &) {
            return Answer::json(((*budgets).*answer)());
        };
    };
    routes.add("GET", "user/budgets/", answering(&DemoBudgets::list));
    routes.add("GET", "user/budgets/history/", answering(&DemoBudgets::history));
    routes.add("GET", "user/budgets/suggestions/", answering(&DemoBudgets::suggestions));
    routes.add("GET", "user/gamification/missions/", answering(&DemoBudgets::missions));
    routes.add("GET", "user/gamification/mission/", answering(&DemoBudgets::mission));
    routes.add("POST", "user/budgets/",
               [budgets](const RecordedRequest &request) { return budgets->create(request); });
    routes.add("PATCH", "user/budgets/{id}/", [budgets](const RecordedRequest &request) {
        return budgets->changeAlerts(request);
    });
    routes.add("DELETE", "user/budgets/{id}/",
               [budgets](const RecordedRequest &request) { return budgets->remove(request); });
    routes.add("GET", "user/budgets/{id}/transactions/", [budgets](const RecordedRequest &request) {
        // transactions() reports bad query items by throwing; caught here, they become a 400 with
        // the message as "detail", while an empty result becomes the 404.
        try {
            const auto page = budgets->transactions(request.pathParameters.at("id"), request.query,
                                                    DemoWire::baseUrlOf(request));
            return page ? Answer::json(*page) : categoryBudgetNotFound();
        } catch (const std::invalid_argument &error) {
            return Answer::json({{"detail", error.what()}}, 400);
        }
    });
}

} // namespace Fake

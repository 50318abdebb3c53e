/*
 * Keeps the user's goals as JSON records and answers the goal routes from them. A record holds
 * what was entered, while the balance, the account's name, whether it is shared and whether the
 * goal is completed are worked out from the ledger on a copy each time a goal is answered.
 * Requests that make or change a goal have their fields checked before anything is stored, so a
 * refusal leaves the records as they were. The records are read and written under one mutex, and
 * the ledger is fetched before it is locked.
 */
#include "DemoGoals.h"

#include "DemoData.h"
#include "DemoGoalPlan.h"
#include "DemoLanguage.h"
#include "DemoRecords.h"
#include "DemoWire.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace Fake {

namespace {

using namespace std::chrono;
using nlohmann::json;

// The rows in a page of transactions when the query names no limit.
constexpr std::size_t goalPageSize = 50;

// An empty body counts as an object without fields. Text that is not JSON gives a discarded value
// instead of throwing, and since that is not an object, the callers' is_object() test turns it
// into a 400.
json goalBodyOf(const RecordedRequest &request)
{
    return request.body.empty() ? json::object() : json::parse(request.body, nullptr, false);
}

Answer goalNotFound()
{
    return Answer::json({{"detail", "Not found."}}, 404);
}

// Null stands both for an id that is not text and for one that matches no account.
const DemoLedger::Account *accountWithId(const DemoLedger &ledger, const json &id)
{
    if (!id.is_string())
        return nullptr;
    for (const auto role : DemoLedger::accountRoles) {
        if (ledger.account(role).id == id.get<std::string>())
            return &ledger.account(role);
    }
    return nullptr;
}

// A goal without an account has a null id, which gives no role here; the callers take that as "not
// linked".
std::optional<DemoLedger::AccountRole> goalAccountRole(const DemoLedger &ledger, const json &id)
{
    for (const auto role : DemoLedger::accountRoles) {
        if (id.is_string() && ledger.account(role).id == id.get<std::string>())
            return role;
    }
    return std::nullopt;
}

// Only text passes: the JSON number 5000 is refused, and so is the null that stands for a missing
// field.
bool isDecimalText(const json &value)
{
    return value.is_string() && DemoWire::centsOf(value.get<std::string>()).has_value();
}

const char *amountRefusal(DemoLanguage language)
{
    return inLanguage(language, "Enter an amount such as \"5000.00\".",
                      "Ingresa un monto como \"5000.00\".");
}

} // namespace

// The seed must be an array whose goals carry at least "id", "name", "status", "currentAmount" and
// "targetAmount", because the methods read these with at(), which throws when a key is absent.
DemoGoals::DemoGoals(DemoYear year, json seed)
    : m_year(std::move(year))
    , m_goals(std::move(seed))
{ }

// Completed goals count too; only cancelled ones do not.
bool DemoGoals::hasGoals() const
{
    const std::lock_guard lock(m_mutex);
    return std::ranges::any_of(m_goals,
                               [](const json &goal) { return goal.at("status") != "cancelled"; });
}

// Upper and lower case are taken as the same, and the name of a cancelled goal is free again.
bool DemoGoals::hasGoalNamed(const std::string &name) const
{
    const std::lock_guard lock(m_mutex);
    return std::ranges::any_of(m_goals, [&](const json &goal) {
        return goal.at("status") != "cancelled"
                && DemoWire::lowerCase(goal.at("name").get<std::string>())
                == DemoWire::lowerCase(name);
    });
}

// The status is judged after current() has worked it out, so a goal stored as active whose account
// already holds the target gives none.
std::optional<json> DemoGoals::activeGoal(const std::string &id) const
{
    const auto ledger = m_year();
    const std::lock_guard lock(m_mutex);
    const auto found
            = std::ranges::find_if(m_goals, [&](const json &goal) { return goal.at("id") == id; });
    if (found == m_goals.end())
        return std::nullopt;
    auto goal = current(*ledger, *found);
    if (goal.at("status") != "active")
        return std::nullopt;
    return goal;
}

// The caller must hold m_mutex, since the other goals are counted here. The goal comes by value,
// so nothing worked out below reaches the stored record.
json DemoGoals::current(const DemoLedger &ledger, json goal) const
{
    // A deadline the start documents name counts from the day the world began, so that it keeps
    // its day; a user's is a day.
    if (goal.contains("deadline"))
        goal["deadline"] = DemoData::placeDays(goal.at("deadline"), ledger.firstLived());
    // Without a linked account the stored amount stands as it is.
    const auto role = goalAccountRole(ledger, goal.value("accountId", json()));
    if (role) {
        goal["accountName"] = ledger.account(*role).name;
        goal["currentAmount"] = DemoWire::moneyText(ledger.homeBalance(*role, ledger.lastDay()));
        // The goal itself is among those counted when it is active, which is why sharing means
        // more than one. The others are judged by their stored status.
        const auto sharing = std::ranges::count_if(m_goals, [&](const json &other) {
            return other.value("accountId", json()) == goal.at("accountId")
                    && other.at("status") == "active";
        });
        goal["accountShared"] = sharing > 1;
    }
    // Compared in cents, because as text "900.00" would sort after "5000.00".
    const auto saved = DemoWire::centsOf(goal.at("currentAmount").get<std::string>());
    const auto target = DemoWire::centsOf(goal.at("targetAmount").get<std::string>());
    // Completion is never written back, so a goal returns to active when the balance falls below
    // the target or the target is raised.
    if (goal.at("status") == "active" && saved && target && *saved >= *target)
        goal["status"] = "completed";
    return goal;
}

Answer DemoGoals::list() const
{
    const auto ledger = m_year();
    const std::lock_guard lock(m_mutex);
    json results = json::array();
    for (const auto &goal : m_goals)
        results.push_back(current(*ledger, goal));
    return Answer::json({{"count", results.size()},
                         {"next", nullptr},
                         {"previous", nullptr},
                         {"results", results}});
}

// Gives an object with the refused fields as keys, each with a list of one sentence, and an empty
// object when all is well. All fields are checked, so one answer can name several. `making`
// demands a name and a target; otherwise a missing field passes and only those present are
// checked. The body must be an object.
json DemoGoals::refusedFields(const DemoLedger &ledger, const json &body, bool making,
                              DemoLanguage language) const
{
    const auto in = [language](const char *english, const char *spanish) {
        return inLanguage(language, english, spanish);
    };
    const auto name = in("Give the goal a name.", "Ponle un nombre al objetivo.");
    json refused = json::object();
    // A missing name reads as null when making, so it is refused like a name that is not text. The
    // second branch then only ever trims real text, and refuses a name of nothing but spaces.
    if (making ? !body.value("name", json()).is_string()
               : body.contains("name") && !body.at("name").is_string())
        refused["name"] = {name};
    else if (body.contains("name") && DemoWire::trimmed(body.at("name").get<std::string>()).empty())
        refused["name"] = {name};
    if ((making || body.contains("targetAmount"))
        && !isDecimalText(body.value("targetAmount", json())))
        refused["targetAmount"] = {amountRefusal(language)};
    // Null is allowed, as it is how a goal is unlinked from its account.
    if (body.contains("accountId") && !body.at("accountId").is_null()
        && !accountWithId(ledger, body.at("accountId")))
        refused["accountId"] = {in("That account is not one of yours.", "Esa cuenta no es tuya.")};
    // Null is allowed here too, and clears the deadline.
    if (body.contains("deadline") && !body.at("deadline").is_null()
        && !(body.at("deadline").is_string()
             && DemoWire::dayOf(body.at("deadline").get<std::string>())))
        refused["deadline"] = {
                in("Enter a day written yyyy-MM-dd.", "Ingresa un día escrito como aaaa-MM-dd.")};
    if (body.contains("suggestDate") && !body.at("suggestDate").is_boolean())
        refused["suggestDate"] = {in("Must be true or false.", "Debe ser true o false.")};
    return refused;
}

Answer DemoGoals::create(const RecordedRequest &request)
{
    const auto body = goalBodyOf(request);
    if (!body.is_object())
        return Answer::json({{"detail", "The goal must be a JSON object."}}, 400);
    const auto ledger = m_year();
    const std::lock_guard lock(m_mutex);
    // Checked before the id is counted up, so a refused request uses none.
    if (const auto refused = refusedFields(*ledger, body, true, demoLanguageOf(request));
        !refused.empty())
        return Answer::json(refused, 400);
    // The amount, the account's name and the sharing are only starting values: current() replaces
    // them when an account is linked, and without one the goal stays at "0.00".
    json goal {{"id", "goal-made-" + std::to_string(++m_lastId)},
               {"name", body.at("name")},
               {"goalType", body.value("goalType", std::string("savings"))},
               {"targetAmount", body.at("targetAmount")},
               {"currentAmount", "0.00"},
               {"accountId", body.value("accountId", json())},
               {"accountName", nullptr},
               {"accountShared", false},
               {"deadline", body.value("deadline", json())},
               {"suggestDate", body.value("suggestDate", false)},
               {"status", "active"},
               {"xpAwarded", 0},
               {"currency", DemoLedger::homeCurrency}};
    // Must come before current(), which counts the goals on the account: a second goal on the same
    // account would otherwise count only the first and say that it is not shared.
    m_goals.push_back(goal);
    return Answer::json(current(*ledger, goal), 201);
}

Answer DemoGoals::change(const RecordedRequest &request)
{
    const auto body = goalBodyOf(request);
    if (!body.is_object())
        return Answer::json({{"detail", "The changes must be a JSON object."}}, 400);
    const auto ledger = m_year();
    const std::lock_guard lock(m_mutex);
    const auto goal = std::ranges::find_if(m_goals, [&](const json &each) {
        return each.at("id") == request.pathParameters.at("id");
    });
    if (goal == m_goals.end())
        return goalNotFound();
    // All fields are checked before the first is written, so a goal is never left half changed.
    if (const auto refused = refusedFields(*ledger, body, false, demoLanguageOf(request));
        !refused.empty())
        return Answer::json(refused, 400);
    // Only these fields can be changed; others in the body, such as "status" or "id", are ignored.
    for (const auto *key : {"name", "targetAmount", "accountId", "deadline", "suggestDate"}) {
        if (body.contains(key))
            (*goal)[key] = body.at(key);
    }
    // current() sets these two only for a linked account, so the old account's name would
    // otherwise still show after unlinking.
    if (body.contains("accountId") && body.at("accountId").is_null()) {
        (*goal)["accountName"] = nullptr;
        (*goal)["accountShared"] = false;
    }
    return Answer::json(current(*ledger, *goal));
}

// The goal is erased, not marked as cancelled. An unchanged number of goals means that no id
// matched.
Answer DemoGoals::remove(const RecordedRequest &request)
{
    const std::lock_guard lock(m_mutex);
    const auto before = m_goals.size();
    m_goals.erase(std::remove_if(m_goals.begin(), m_goals.end(),
                                 [&](const json &goal) {
                                     return goal.at("id") == request.pathParameters.at("id");
                                 }),
                  m_goals.end());
    return m_goals.size() == before ? goalNotFound() : Answer {204, {}, std::nullopt};
}

// A linked goal's transactions are its account's: "direction"="in" keeps the money that came in.
Answer DemoGoals::transactions(const RecordedRequest &request) const
{
    const auto ledger = m_year();
    json goal;
    {
        // The goal is copied so that the lock is released before the ledger's transactions are
        // gone through.
        const std::lock_guard lock(m_mutex);
        const auto found = std::ranges::find_if(m_goals, [&](const json &each) {
            return each.at("id") == request.pathParameters.at("id");
        });
        if (found == m_goals.end())
            return goalNotFound();
        goal = *found;
    }
    std::size_t limit = goalPageSize;
    std::size_t offset = 0;
    bool moneyIn = false;
    for (const auto &[name, value] : request.query) {
        // The catch covers both text that is no number and a number too large to hold.
        try {
            if (name == "limit")
                limit = std::stoul(value);
            else if (name == "offset")
                offset = std::stoul(value);
        } catch (const std::exception &) {
            return Answer::json({{"detail", "limit and offset must be whole numbers."}}, 400);
        }
        if (name == "direction")
            moneyIn = value == "in";
    }
    json results = json::array();
    std::size_t count = 0;
    if (const auto role = goalAccountRole(*ledger, goal.value("accountId", json()))) {
        const auto &account = ledger->account(*role);
        // Walks back from the balance on the last day, so it relies on the transactions coming
        // newest first. With 500.00 in the account, a newest row of -20.00 shows 500.00 and the
        // +100.00 before it shows 520.00.
        Cents total = ledger->homeBalance(*role, ledger->lastDay());
        for (const auto *transaction :
             DemoRecords::matchingTransactions(*ledger, {{"accountId", account.id}})) {
            // Taken off before any row is skipped, so the totals stay right when spending is
            // filtered out or rows lie outside the page.
            const Cents after = total;
            total -= transaction->amount;
            if (moneyIn && transaction->amount < 0)
                continue;
            // Counting goes on after the page is full, because `count` must cover all matching
            // rows. With offset 50 and limit 50 of 120 rows, rows 51 to 100 are kept and the count
            // is still 120.
            if (count++ < offset || results.size() == limit)
                continue;
            auto row = DemoRecords::transactionJson(*ledger, *transaction);
            row["runningTotal"] = DemoWire::moneyText(after);
            results.push_back(std::move(row));
        }
    }
    // With 120 rows, offset 50 and limit 50, the next link starts at 100 and the previous at 0.
    // The std::min below keeps the unsigned offset from wrapping when it is smaller than the
    // limit, so offset 30 also leads back to 0.
    const auto link = [&](std::size_t from) {
        return DemoWire::baseUrlOf(request) + "user/goals/" + request.pathParameters.at("id")
                + "/transactions/?direction=" + (moneyIn ? "in" : "all")
                + "&limit=" + std::to_string(limit) + "&offset=" + std::to_string(from);
    };
    return Answer::json(
            {{"count", count},
             {"next", offset + limit < count ? json(link(offset + limit)) : json()},
             {"previous", offset > 0 ? json(link(offset - std::min(offset, limit))) : json()},
             {"results", results}});
}

// The plan a goal would have with the figures being edited; the account's balance is what it has
// saved.
Answer DemoGoals::planPreview(const RecordedRequest &request) const
{
    const auto body = goalBodyOf(request);
    if (!body.is_object())
        return Answer::json({{"detail", "The goal must be a JSON object."}}, 400);
    const auto ledger = m_year();
    const std::lock_guard lock(m_mutex);
    const auto language = demoLanguageOf(request);
    // Checked as a change, since a preview needs no name; the target it does need is tested
    // separately.
    auto refused = refusedFields(*ledger, body, false, language);
    if (!isDecimalText(body.value("targetAmount", json())))
        refused["targetAmount"] = {amountRefusal(language)};
    if (!refused.empty())
        return Answer::json(refused, 400);
    // Reading the amount without a test is sound because isDecimalText() has already accepted it.
    // Nothing is stored: the plan comes from the body and the ledger alone.
    DemoGoalPlan::Goal goal {.target
                             = *DemoWire::centsOf(body.at("targetAmount").get<std::string>()),
                             .suggestDate = body.value("suggestDate", false)};
    if (const auto role = goalAccountRole(*ledger, body.value("accountId", json())))
        goal.saved = ledger->homeBalance(*role, ledger->lastDay());
    if (const auto deadline = body.value("deadline", json()); deadline.is_string())
        goal.deadline = DemoWire::dayOf(deadline.get<std::string>());
    return Answer::json(DemoGoalPlan::preview(*ledger, goal, language));
}

// Each handler holds its own shared pointer, so the goals live as long as any route that uses
// them.
void DemoGoals::addRoutes(RouteTable &routes, std::shared_ptr<DemoGoals> goals)
{
    routes.add("GET", "user/goals/", [goals](const RecordedRequest &) { return goals->list(); });
    routes.add("POST", "user/goals/",
               [goals](const RecordedRequest &request) { return goals->create(request); });
    routes.add("PATCH", "user/goals/{id}/",
               [goals](const RecordedRequest &request) { return goals->change(request); });
    routes.add("DELETE", "user/goals/{id}/",
               [goals](const RecordedRequest &request) { return goals->remove(request); });
    routes.add("GET", "user/goals/{id}/transactions/",
               [goals](const RecordedRequest &request) { return goals->transactions(request); });
    routes.add("POST", "user/goals/plan-preview/",
               [goals](const RecordedRequest &request) { return goals->planPreview(request); });
}

} // namespace Fake

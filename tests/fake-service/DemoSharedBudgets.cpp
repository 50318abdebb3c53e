/*
 * Answers the requests about budgets the demo user shares with others, from budgets, members,
 * invites and purchases held in memory. The first call that needs the state reads the ledger once
 * and builds the seeded budgets from it; later calls work on that same ledger and on what earlier
 * requests changed. The budget routes pass through one gate that takes the lock, seeds and checks
 * the consent, so the members behind it run with the lock held and do not take it themselves.
 * Linking copies a ledger transaction and its refunds into a budget as purchases, and sums, shares
 * and pages are worked out from those purchases on each request. The ledger's last day serves as
 * today, so periods and expiry do not follow the clock.
 */
#include "DemoSharedBudgets.h"

#include "DemoRecords.h"
#include "DemoWire.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>
#include <utility>

namespace Fake {

namespace {

using namespace std::chrono;
using namespace Fake::DemoWire;
using nlohmann::json;

// Counts the budgets the user is an active member of; create and join both check it, and a budget
// the user has left does not count.
constexpr int maxBudgets = 5;
constexpr int maxMembers = 6;
constexpr std::size_t purchasePageSize = 50;
// The number of the user's own purchases the seeded household budget takes before only refunded
// ones are still added.
constexpr std::size_t seededOwnPurchases = 3;
// Compared as exact text with the category of ledger transactions, both when seeding and when
// linking, so it has to match the ledger's spelling.
constexpr auto groceriesCategory = "Groceries";
constexpr auto diningCategory = "Dining";
constexpr auto joinableCode = "BOOKCLUB";

Answer budgetRefusal(int status, const std::string &code)
{
    return Answer::json({{"error", code}}, status);
}

// Also the answer for a budget that exists but that the user is not an active member of, so the
// two cases look the same to the application.
Answer budgetNotFound()
{
    return budgetRefusal(404, "not_found");
}

Answer budgetNoContent()
{
    return Answer {204, {}, std::nullopt};
}

// A body that is not a JSON object reads as an empty one, which every route refuses for the
// member it misses.
json budgetBody(const RecordedRequest &request)
{
    // With exceptions turned off, a text that does not parse gives a discarded value, for which
    // is_object() is false, so it takes the same way as an array or a number.
    const auto body = json::parse(request.body, nullptr, false);
    return body.is_object() ? body : json::object();
}

// A missing member and one of another type both give none. A caller that must tell them apart asks
// body.contains first, as update does to leave absent fields unchanged.
std::optional<std::string> textMember(const json &body, const char *name)
{
    if (!body.contains(name) || !body.at(name).is_string())
        return std::nullopt;
    return body.at(name).get<std::string>();
}

// Ledger amounts are negative when money goes out. Purchases in a budget carry the opposite sign,
// so this test is for ledger transactions only.
bool isDebit(const DemoLedger::Transaction &transaction)
{
    return transaction.amount < 0 && !transaction.isIncome;
}

// The whole percent `part` is of `whole`, rounded down; 0 of nothing.
int percentOf(Cents part, Cents whole)
{
    // 86.40 of 400.00 is 8640 * 100 / 40000 = 21. A part below zero, as after refunds, counts as
    // 0, and a part above the whole gives more than 100.
    return whole > 0 ? int(std::max<Cents>(0, part) * 100 / whole) : 0;
}

} // namespace

// The ledger is not asked for here but on first use, in seedOnce. The consent starts as granted
// for the demo start alone; otherwise it stays unanswered, which the consent route reports apart
// from a refusal.
DemoSharedBudgets::DemoSharedBudgets(DemoYear year, std::string userName, Start start)
    : m_year(std::move(year))
    , m_userName(std::move(userName))
    , m_start(start)
{
    if (start == Start::demo)
        m_consentGranted = true;
}

// The caller holds m_mutex. The stored ledger doubles as the mark that seeding was done, and it
// has to be stored before seed runs, because seed calls periodOf, which reads m_ledger.
void DemoSharedBudgets::seedOnce()
{
    if (m_ledger)
        return;
    m_ledger = m_year();
    seed(*m_ledger);
}

// Maps the id of each transaction the user has linked to the id of its budget. Linked refunds are
// in it too, since they are stored as purchases of the user. Budgets the user has left are passed
// over although their purchases remain, and the consent plays no part.
std::map<std::string, std::string> DemoSharedBudgets::ownLinks()
{
    const std::lock_guard lock(m_mutex);
    seedOnce();
    std::map<std::string, std::string> links;
    for (const auto &budget : m_budgets) {
        const auto *user = userMember(budget);
        for (const auto &purchase : budget.purchases) {
            if (user && user->isActive && purchase.memberId == user->id)
                links[purchase.id] = budget.id;
        }
    }
    return links;
}

// The user's part of the limit of each budget they are active in, as an amount per month. Without
// a granted consent the list is empty.
std::vector<DemoSharedBudgets::Share> DemoSharedBudgets::userShares()
{
    const std::lock_guard lock(m_mutex);
    seedOnce();
    std::vector<Share> shares;
    if (!m_consentGranted.value_or(false))
        return shares;
    for (const auto &budget : m_budgets) {
        if (!userBudget(budget.id))
            continue;
        // userBudget gave a budget, so userMember below cannot be null: it returns one only when
        // the user is among the active members.
        const auto percents = splitPercents(budget);
        const auto user = percents.find(userMember(budget)->id);
        // The percentage is applied before the weeks are spread: 60 percent of 1,500.00 is 900.00
        // a month. A full share of a weekly 100.00 gives 10000 * 52 / 12 = 43333, so 433.33. A
        // user without an entry in the split has a share of 0.
        const Cents limit = budget.limit * (user == percents.end() ? 0 : user->second) / 100;
        // A month holds 52/12 weeks.
        shares.push_back({budget.id, budget.name, budget.category,
                          budget.period == "weekly" ? limit * 52 / 12 : limit});
    }
    return shares;
}

bool DemoSharedBudgets::sharesWithOthers()
{
    const std::lock_guard lock(m_mutex);
    seedOnce();
    // More than one active member means someone besides the user, who is already known to be
    // active there. A budget left with the user alone does not count.
    return std::ranges::any_of(m_budgets, [this](const Budget &budget) {
        return userBudget(budget.id)
                && std::ranges::count_if(budget.members, &Member::isActive) > 1;
    });
}

// A number that rises when purchases are linked or unlinked, when a budget is removed and when the
// user leaves one, so a caller can compare it with the value it saw before. Seeding comes first
// because it links purchases itself and so raises the number.
unsigned long DemoSharedBudgets::linkVersion()
{
    const std::lock_guard lock(m_mutex);
    seedOnce();
    return m_linkVersion;
}

// The handlers hold the shared pointer by value, so the budgets live as long as the routes do.
void DemoSharedBudgets::addRoutes(RouteTable &routes, std::shared_ptr<DemoSharedBudgets> budgets)
{
    // Found before the budget routes, whose "shared-budgets/{id}/" would match it.
    const auto disclosure = routes.find("GET", "shared-budgets/consent/");
    // Each route answers through one member, const or not, while its lock is held.
    const auto add = [&](const char *method, const char *pattern, auto act) {
        routes.add(method, pattern, [budgets, act](const RecordedRequest &request) {
            return budgets->handle([&] { return ((*budgets).*act)(request); });
        });
    };
    add("GET", "shared-budgets/", &DemoSharedBudgets::list);
    add("GET", "shared-budgets/{id}/", &DemoSharedBudgets::detail);
    add("POST", "shared-budgets/", &DemoSharedBudgets::create);
    add("PATCH", "shared-budgets/{id}/", &DemoSharedBudgets::update);
    add("DELETE", "shared-budgets/{id}/", &DemoSharedBudgets::remove);
    add("POST", "shared-budgets/{id}/leave/", &DemoSharedBudgets::leave);
    add("DELETE", "shared-budgets/{id}/members/{memberID}/", &DemoSharedBudgets::removeMember);
    add("POST", "shared-budgets/{id}/transfer-ownership/", &DemoSharedBudgets::transferOwnership);
    add("POST", "shared-budgets/{id}/invites/", &DemoSharedBudgets::createInvite);
    add("DELETE", "shared-budgets/{id}/invites/{inviteID}/", &DemoSharedBudgets::revokeInvite);
    add("GET", "shared-budgets/invites/{code}/", &DemoSharedBudgets::previewInvite);
    add("POST", "shared-budgets/join/", &DemoSharedBudgets::join);
    add("POST", "shared-budgets/{id}/links/", &DemoSharedBudgets::link);
    add("DELETE", "shared-budgets/{id}/links/{transactionID}/", &DemoSharedBudgets::unlink);
    add("POST", "shared-budgets/{id}/links/apply/", &DemoSharedBudgets::bulkLink);
    add("GET", "shared-budgets/{id}/transactions/", &DemoSharedBudgets::transactions);

    // The consent stays as the table answered it, but for the user's choice.
    routes.add("GET", "shared-budgets/consent/",
               [budgets, disclosure](const RecordedRequest &request) {
                   // The earlier handler runs before the lock is taken. If there was no such
                   // route, or its body is not a JSON object, the answer starts from an empty
                   // object and still carries the two members set below.
                   json consent = disclosure
                           ? json::parse(disclosure->handler(request).body, nullptr, false)
                           : json::object();
                   if (!consent.is_object())
                       consent = json::object();
                   // The consent routes lock for themselves instead of going through handle, which
                   // would refuse them with consent_required before the user had a chance to
                   // consent.
                   const std::lock_guard lock(budgets->m_mutex);
                   consent["granted"] = budgets->m_consentGranted.value_or(false);
                   consent["answered"] = budgets->m_consentGranted.has_value();
                   return Answer::json(consent);
               });
    // Saying no is an answer as well: after {"granted": false} the GET route reports answered as
    // true and granted as false. A body without a boolean is refused and leaves the earlier choice
    // as it was.
    routes.add("POST", "shared-budgets/consent/", [budgets](const RecordedRequest &request) {
        const auto body = budgetBody(request);
        if (!body.contains("granted") || !body.at("granted").is_boolean())
            return budgetRefusal(400, "invalid_request");
        const std::lock_guard lock(budgets->m_mutex);
        budgets->m_consentGranted = body.at("granted").get<bool>();
        return budgetNoContent();
    });
}

// Runs act under the lock and on seeded state. The lock is held until the answer is complete, so
// pointers into the budgets that act obtains stay valid against other requests, and no request
// sees another's change half done.
Answer DemoSharedBudgets::handle(const std::function<Answer()> &act)
{
    const std::lock_guard lock(m_mutex);
    seedOnce();
    // A consent not yet answered counts like a refused one.
    if (!m_consentGranted.value_or(false))
        return budgetRefusal(403, "consent_required");
    return act();
}

// Builds the starting budgets, called once by seedOnce with the lock held. The steps depend on
// their order: the refunds are collected before the user's own purchases are added, because
// addOwnPurchase looks them up.
void DemoSharedBudgets::seed(const DemoLedger &year)
{
    const auto member = [](std::string id, std::string name, bool isUser = false) {
        return Member {.id = std::move(id), .displayName = std::move(name), .isUser = isUser};
    };
    // Someone else's, for the user to join.
    m_budgets.push_back({.id = "sb-bookclub",
                         .name = "Book club snacks",
                         .category = groceriesCategory,
                         .limit = 120'00,
                         .period = "monthly",
                         .ownerId = "sb-bookclub-m1",
                         .members = {member("sb-bookclub-m1", "Ana Costa")},
                         .invites = {{"sb-bookclub-i1", joinableCode}}});
    if (m_start == Start::afresh)
        return;
    // An index, since the budgets added further down may move the elements and leave the reference
    // to the household budget dangling. The own purchases at the end therefore go through the
    // index again.
    const auto householdIndex = m_budgets.size();

    auto &household = m_budgets.emplace_back(
            Budget {.id = "sb-household",
                    .name = "Household groceries",
                    .category = groceriesCategory,
                    .limit = 1'500'00,
                    .period = "monthly",
                    .ownerId = "sb-household-m1",
                    .members = {member("sb-household-m1", m_userName, true),
                                member("sb-household-m2", "Sam Okafor"),
                                member("sb-household-m3", "Priya Natarajan")},
                    .customShares = {{"sb-household-m1", 60}, {"sb-household-m2", 40}}});
    // The custom shares above name the two other members alone, 60 and 40, so the percentages of
    // the active members add up to 100. The purchases of this member still count towards what was
    // spent.
    household.members[2].isActive = false;
    const auto period = periodOf(household);
    // Enough purchases of the others for two pages, spread over the days of the period so far.
    constexpr std::array merchants {"Harbour Grocer", "FreshWay Market", "Corner Deli",
                                    "Green Basket"};
    // At least 1, because the last day lies within its own period, so the remainder taken below
    // never divides by zero. With a ledger that ends on the 10th it is 10, and purchase 11 falls
    // on the first day again.
    const auto daysSoFar = (year.lastDay() - period.first).count() + 1;
    for (int index = 0; index < 54; ++index) {
        // Each fifth purchase belongs to the inactive member, the others to the active one. The
        // amount follows from the index: index 7 gives 415 + 259 = 674 cents, and is the one
        // purchase with a foreign amount. Fixed rules instead of random values give the same rows
        // for the same ledger.
        household.purchases.push_back(
                {.id = "sb-household-t" + std::to_string(index + 1),
                 .memberId = index % 5 == 4 ? "sb-household-m3" : "sb-household-m2",
                 .merchant = merchants[std::size_t(index) % merchants.size()],
                 .day = period.first + days(index % daysSoFar),
                 .amount = 4'15 + Cents(index) * 37 % 2'900,
                 .category = groceriesCategory,
                 .foreignAmount = index == 7 ? std::optional<Cents>(24'12) : std::nullopt});
    }

    // This budget and the next have the same name, and only the ids tell them apart. The user is a
    // plain member of the first and the owner of the second, so the two answer owner requests
    // differently.
    m_budgets.push_back({.id = "sb-dinners-lena",
                         .name = "Dinners out",
                         .category = diningCategory,
                         .limit = 400'00,
                         .period = "monthly",
                         .ownerId = "sb-dinners-lena-m1",
                         .members = {member("sb-dinners-lena-m1", "Lena Fischer"),
                                     member("sb-dinners-lena-m2", m_userName, true)}});
    m_budgets.back().purchases.push_back({.id = "sb-dinners-lena-t1",
                                          .memberId = "sb-dinners-lena-m1",
                                          .merchant = "Trattoria Sole",
                                          .day = period.first,
                                          .amount = 86'40,
                                          .category = diningCategory});
    m_budgets.push_back({.id = "sb-dinners-own",
                         .name = "Dinners out",
                         .category = diningCategory,
                         .limit = 250'00,
                         .period = "monthly",
                         .ownerId = "sb-dinners-own-m1",
                         .members = {member("sb-dinners-own-m1", m_userName, true),
                                     member("sb-dinners-own-m2", "Sam Okafor")}});

    // The refunds of the ledger move with their purchase wherever it is linked.
    for (const auto &transaction : year.transactions()) {
        // Kept for the whole ledger, by the id of the purchase given back, for links made later.
        // The sign is turned, so a refund of 5.00 becomes -500 and lowers the sum of its budget.
        // The member is left out until addOwnPurchase knows whose purchase it is.
        if (!transaction.refundOf.empty())
            m_refunds[transaction.refundOf].push_back({.id = transaction.id,
                                                       .merchant = transaction.merchant,
                                                       .day = transaction.day,
                                                       .amount = -transaction.amount,
                                                       .category = transaction.category,
                                                       .refundOf = transaction.refundOf});
    }
    // The user's latest grocery purchases of the period, and the one given back in part.
    std::vector<const DemoLedger::Transaction *> own;
    for (const auto &transaction : year.transactions()) {
        // Takes the first three that fit, in the ledger's order, and after these only purchases
        // that have a refund. If the fifth fitting purchase was refunded, the fourth is skipped
        // and the fifth is taken.
        const bool wanted = own.size() < seededOwnPurchases || m_refunds.contains(transaction.id);
        if (wanted && transaction.day >= period.first && isDebit(transaction)
            && transaction.category == groceriesCategory && !transaction.isInternalTransfer)
            own.push_back(&transaction);
    }
    for (const auto *transaction : own)
        addOwnPurchase(m_budgets.at(householdIndex), *transaction);
    // addOwnPurchase sorts too, but without any own purchase in the period it never ran, and the
    // seeded rows would stay in the order of their index instead of newest first.
    std::ranges::stable_sort(m_budgets.at(householdIndex).purchases, std::greater<> {},
                             &Purchase::day);
}

// The cast only takes back the const added for the call: this object is not const here, so neither
// are its budgets.
DemoSharedBudgets::Budget *DemoSharedBudgets::userBudget(const std::string &id)
{
    return const_cast<Budget *>(std::as_const(*this).userBudget(id));
}

// The budget of the id, or null if there is none or the user is not an active member. Callers rely
// on this twice: null becomes not_found, and otherwise userMember can be dereferenced unchecked.
// The pointer is good until budgets are added or removed.
const DemoSharedBudgets::Budget *DemoSharedBudgets::userBudget(const std::string &id) const
{
    const auto found = std::ranges::find(m_budgets, id, &Budget::id);
    if (found == m_budgets.end())
        return nullptr;
    const auto *user = userMember(*found);
    return user && user->isActive ? &*found : nullptr;
}

// Gives the user's entry even after they left, and null where they never were a member. Whoever
// needs a current membership has to look at isActive as well.
const DemoSharedBudgets::Member *DemoSharedBudgets::userMember(const Budget &budget) const
{
    const auto found = std::ranges::find_if(budget.members, &Member::isUser);
    return found == budget.members.end() ? nullptr : &*found;
}

DemoSharedBudgets::Period DemoSharedBudgets::periodOf(const Budget &budget) const
{
    const auto today = m_ledger->lastDay();
    if (budget.period == "weekly") {
        // The difference of two weekdays is 0 to 6 days, also across the turn of the week: a
        // Wednesday goes back 2 days, a Sunday 6, a Monday none.
        const auto monday = today - (weekday(today) - Monday);
        return {monday, monday + days(6)};
    }
    // The chrono constant last picks the final day of the month, so leap years and short months
    // need no care here.
    const year_month_day date(today);
    return {sys_days(date.year() / date.month() / 1), sys_days(date.year() / date.month() / last)};
}

// Both ends of the period count. The pointers lead into budget.purchases and keep its order,
// newest first, which the pages rely on; they must not be used once purchases were added or
// erased.
std::vector<const DemoSharedBudgets::Purchase *>
DemoSharedBudgets::periodPurchases(const Budget &budget) const
{
    const auto period = periodOf(budget);
    std::vector<const Purchase *> listed;
    for (const auto &purchase : budget.purchases) {
        if (purchase.day >= period.first && purchase.day <= period.last)
            listed.push_back(&purchase);
    }
    return listed;
}

// Refunds are stored as negative amounts, so they are subtracted here, and the sum can fall below
// zero. Purchases of members who have left are included.
Cents DemoSharedBudgets::spent(const Budget &budget) const
{
    Cents total = 0;
    for (const auto *purchase : periodPurchases(budget))
        total += purchase->amount;
    return total;
}

// Percent of the limit by member id. Stored custom shares are given as they are; without them the
// active members share equally. Members missing from the result, such as inactive ones in an equal
// split, have no share.
std::map<std::string, int> DemoSharedBudgets::splitPercents(const Budget &budget) const
{
    if (!budget.customShares.empty())
        return budget.customShares;
    std::vector<std::string> active;
    for (const auto &member : budget.members) {
        if (member.isActive)
            active.push_back(member.id);
    }
    std::map<std::string, int> percents;
    const int count = int(active.size());
    // The points left over by the division go to the first members: three get 34, 33 and 33.
    // Without an active member the loop does not run, so there is no division by zero.
    for (int index = 0; index < count; ++index)
        percents[active[std::size_t(index)]] = 100 / count + (index < 100 % count ? 1 : 0);
    return percents;
}

json DemoSharedBudgets::summaryJson(const Budget &budget) const
{
    const auto period = periodOf(budget);
    const auto total = spent(budget);
    const auto active = std::ranges::count_if(budget.members, &Member::isActive);
    const auto *user = userMember(budget);
    // daysLeft is 0 on the last day of the period. percentUsed passes 100 once the limit is
    // exceeded, and memberCount covers active members only.
    return {{"id", budget.id},
            {"name", budget.name},
            {"category", budget.category},
            {"currency", DemoLedger::homeCurrency},
            {"limit", moneyText(budget.limit)},
            {"spent", moneyText(total)},
            {"percentUsed", percentOf(total, budget.limit)},
            {"period", budget.period},
            {"periodStart", dayText(period.first)},
            {"periodEnd", dayText(period.last)},
            {"daysLeft", (period.last - m_ledger->lastDay()).count()},
            {"memberCount", active},
            {"isOwner", user && user->id == budget.ownerId},
            {"access", "full"}};
}

json DemoSharedBudgets::detailJson(const Budget &budget) const
{
    auto detail = summaryJson(budget);
    // The detail lists the members themselves, so the count taken over from the summary is
    // dropped.
    detail.erase("memberCount");
    const auto total = spent(budget);
    const auto *user = userMember(budget);
    const bool isOwner = user && user->id == budget.ownerId;
    std::map<std::string, Cents> contributions;
    int myLinked = 0;
    for (const auto *purchase : periodPurchases(budget)) {
        // A refund lowers the contribution of the member whose purchase it belongs to. The count
        // on the next line, however, goes up by one for each of the user's rows, refunds included.
        contributions[purchase->memberId] += purchase->amount;
        myLinked += user && purchase->memberId == user->id;
    }
    const auto percents = splitPercents(budget);
    const auto spentShares = spentSharePercents(budget, contributions, total);
    json shares = json::array();
    json members = json::array();
    for (const auto &member : budget.members) {
        // Inactive members stay in the answer, since their spending still counts; in an equal
        // split their share is 0.
        const auto split = percents.contains(member.id) ? percents.at(member.id) : 0;
        shares.push_back({{"memberId", member.id}, {"percent", split}});
        // canRemove offers what removeMember accepts: the user owns the budget, and the member is
        // active and someone else. A change to the one rule needs the same change to the other.
        members.push_back({{"id", member.id},
                           {"displayName", member.displayName},
                           {"role", member.id == budget.ownerId ? "owner" : "member"},
                           {"isCurrentUser", member.isUser},
                           {"isActive", member.isActive},
                           {"contribution", moneyText(contributions[member.id])},
                           {"spentSharePercent", spentShares.at(member.id)},
                           {"splitPercent", split},
                           // Half a cent and more rounds up.
                           {"shareOfLimit", moneyText((budget.limit * split + 50) / 100)},
                           {"canRemove", isOwner && !member.isUser && member.isActive}});
    }
    detail["remaining"] = moneyText(budget.limit - total);
    detail["unconvertedCount"] = 0;
    detail["myLinkedCount"] = myLinked;
    detail["maxMembers"] = maxMembers;
    // An empty map of custom shares is what marks an equal split, so clearing it elsewhere is all
    // it takes to go back to one.
    detail["split"]
            = {{"mode", budget.customShares.empty() ? "equal" : "custom"}, {"shares", shares}};
    detail["members"] = members;
    return detail;
}

// The contributions are taken by value because looking up a member without purchases inserts a
// zero. Each member of the budget gets an entry, so the caller can use at(); when the total is
// zero or less, all entries are 0.
std::map<std::string, int>
DemoSharedBudgets::spentSharePercents(const Budget &budget,
                                      std::map<std::string, Cents> contributions, Cents total)
{
    // Whole percents that add up to 100: each member's share rounded down, and the points left
    // to those with the largest remainders.
    std::map<std::string, int> percents;
    std::vector<std::pair<Cents, std::string>> remainders;
    int given = 0;
    for (const auto &member : budget.members) {
        // Three members with 10.00 each of 30.00: 100000 / 3000 is 33 with a remainder of 1000.
        // That makes 99, and the missing point goes to the first of them, giving 34, 33 and 33.
        const auto part = total > 0 ? std::max<Cents>(0, contributions[member.id]) * 100 : 0;
        percents[member.id] = total > 0 ? int(part / total) : 0;
        given += percents[member.id];
        remainders.emplace_back(total > 0 ? part % total : 0, member.id);
    }
    // The sort is stable, so members with equal remainders keep their order in the budget and the
    // extra points do not jump between two requests.
    std::ranges::stable_sort(remainders, std::greater<> {}, &std::pair<Cents, std::string>::first);
    for (std::size_t index = 0; total > 0 && given < 100 && index < remainders.size(); ++index) {
        ++percents[remainders[index].second];
        ++given;
    }
    return percents;
}

json DemoSharedBudgets::purchaseJson(const Budget &budget, const Purchase &purchase) const
{
    const auto member = std::ranges::find(budget.members, purchase.memberId, &Member::id);
    const auto *user = userMember(budget);
    // The amount goes out without its sign, and isRefund below tells money given back from money
    // spent. A purchase whose member is not in the budget gets an empty display name.
    json row = {{"id", purchase.id},
                {"isMine", user && purchase.memberId == user->id},
                {"member",
                 {{"id", purchase.memberId},
                  {"displayName",
                   member == budget.members.end() ? std::string() : member->displayName}}},
                {"merchant", purchase.merchant},
                {"date", dayText(purchase.day)},
                {"amount", moneyText(purchase.amount < 0 ? -purchase.amount : purchase.amount)},
                {"category", purchase.category}};
    if (purchase.foreignAmount) {
        row["originalAmount"] = moneyText(*purchase.foreignAmount);
        row["originalCurrency"] = DemoLedger::foreignCurrency;
    }
    if (!purchase.refundOf.empty()) {
        row["isRefund"] = true;
        row["refundOf"] = purchase.refundOf;
    }
    return row;
}

// The budget in which the user has linked this transaction, or null. Purchases of other members do
// not count, nor do the user's own in a budget they left, so such a transaction can be linked
// elsewhere.
const DemoSharedBudgets::Budget *
DemoSharedBudgets::linkedBudget(const std::string &transactionId) const
{
    for (const auto &budget : m_budgets) {
        const auto *user = userMember(budget);
        const bool holds = std::ranges::any_of(budget.purchases, [&](const Purchase &purchase) {
            return user && user->isActive && purchase.memberId == user->id
                    && purchase.id == transactionId;
        });
        if (holds)
            return &budget;
    }
    return nullptr;
}

// Adds the transaction and its refunds as purchases of the user and returns the number of refunds.
// It checks nothing: the caller makes sure that the user is a member and that the transaction is a
// fitting debit not linked yet, or it would be counted twice.
int DemoSharedBudgets::addOwnPurchase(Budget &budget, const DemoLedger::Transaction &transaction)
{
    const auto &user = *userMember(budget);
    // The ledger's -23.50 becomes 23.50 here, and the foreign amount is turned likewise, so that
    // spending adds up as a positive sum.
    std::vector<Purchase> added {{.id = transaction.id,
                                  .memberId = user.id,
                                  .merchant = transaction.merchant,
                                  .day = transaction.day,
                                  .amount = -transaction.amount,
                                  .category = transaction.category,
                                  .foreignAmount = transaction.foreignAmount
                                          ? std::optional(-*transaction.foreignAmount)
                                          : std::nullopt}};
    const auto refunds = m_refunds.find(transaction.id);
    if (refunds != m_refunds.end()) {
        // Works on a copy, so m_refunds keeps its entries and the refunds come along again when
        // the purchase is unlinked and linked once more.
        for (auto refund : refunds->second) {
            refund.memberId = user.id;
            added.push_back(std::move(refund));
        }
    }
    budget.purchases.insert(budget.purchases.end(), added.begin(), added.end());
    std::ranges::stable_sort(budget.purchases, std::greater<> {}, &Purchase::day);
    ++m_linkVersion;
    return int(added.size()) - 1;
}

// One counter serves budgets, members and invites alike, so a number is not used twice even under
// different prefixes. createInvite also builds its code from the counter.
std::string DemoSharedBudgets::nextId(const std::string &prefix)
{
    return prefix + "-" + std::to_string(++m_lastId);
}

Answer DemoSharedBudgets::list(const RecordedRequest &) const
{
    json budgets = json::array();
    for (const auto &budget : m_budgets) {
        if (userBudget(budget.id))
            budgets.push_back(summaryJson(budget));
    }
    return Answer::json({{"budgets", budgets}, {"maxBudgets", maxBudgets}});
}

Answer DemoSharedBudgets::create(const RecordedRequest &request)
{
    const auto body = budgetBody(request);
    const auto name = trimmed(textMember(body, "name").value_or(std::string()));
    const auto category = textMember(body, "category");
    const auto limit = centsOf(textMember(body, "limit").value_or(std::string()));
    const auto period = textMember(body, "period");
    // A missing period is unlike both allowed texts and is refused by the same comparison. centsOf
    // gives none for a limit it cannot read, which is tested before the value is used.
    if (name.empty() || !category || category->empty() || !limit || *limit <= 0
        || (period != "monthly" && period != "weekly"))
        return budgetRefusal(400, "invalid_request");
    const auto joined = std::ranges::count_if(
            m_budgets, [&](const Budget &budget) { return userBudget(budget.id) != nullptr; });
    if (joined >= maxBudgets)
        return budgetRefusal(409, "budget_limit_reached");
    const auto id = nextId("sb-new");
    // Placed in front, so the new budget comes first in the list. Inserting moves the others, so
    // pointers to budgets taken earlier are no longer valid; the answer reads the new one through
    // front().
    m_budgets.insert(m_budgets.begin(),
                     {.id = id,
                      .name = name,
                      .category = *category,
                      .limit = *limit,
                      .period = *period,
                      .ownerId = id + "-m1",
                      .members = {{.id = id + "-m1", .displayName = m_userName, .isUser = true}}});
    return Answer::json(detailJson(m_budgets.front()), 201);
}

Answer DemoSharedBudgets::detail(const RecordedRequest &request) const
{
    const auto *budget = userBudget(request.pathParameters.at("id"));
    return budget ? Answer::json(detailJson(*budget)) : budgetNotFound();
}

Answer DemoSharedBudgets::update(const RecordedRequest &request)
{
    auto *budget = userBudget(request.pathParameters.at("id"));
    if (!budget)
        return budgetNotFound();
    if (userMember(*budget)->id != budget->ownerId)
        return budgetRefusal(403, "not_owner");
    const auto body = budgetBody(request);
    // The changes are made on a copy that replaces the budget only at the end. A valid name
    // followed by a refused split therefore leaves the name unchanged as well.
    auto changed = *budget;
    if (body.contains("name")) {
        const auto name = trimmed(textMember(body, "name").value_or(std::string()));
        if (name.empty())
            return budgetRefusal(400, "invalid_request");
        changed.name = name;
    }
    if (body.contains("limit")) {
        const auto limit = centsOf(textMember(body, "limit").value_or(std::string()));
        if (!limit || *limit <= 0)
            return budgetRefusal(400, "invalid_request");
        changed.limit = *limit;
    }
    if (body.contains("split")) {
        const auto &split = body.at("split");
        if (!split.is_object() || !split.contains("mode"))
            return budgetRefusal(400, "invalid_split");
        // This alone makes the split equal; the custom branch fills the map again from the
        // request.
        changed.customShares.clear();
        if (split.at("mode") == "custom") {
            const auto shares = split.value("shares", json::array());
            if (!shares.is_array())
                return budgetRefusal(400, "invalid_split");
            int total = 0;
            for (const auto &share : shares) {
                const auto memberId
                        = share.is_object() ? textMember(share, "memberId") : std::nullopt;
                // A share without a readable memberId matches nobody, because an empty optional is
                // unlike any id, so it is refused together with unknown and inactive members.
                const auto member
                        = std::ranges::find_if(changed.members, [&](const Member &listed) {
                              return memberId == listed.id && listed.isActive;
                          });
                if (member == changed.members.end() || !share.contains("percent")
                    || !share.at("percent").is_number_integer())
                    return budgetRefusal(400, "invalid_split");
                changed.customShares[*memberId] = share.at("percent").get<int>();
                total += changed.customShares[*memberId];
            }
            // With two active members, 60 and 40 pass. 100 for one of them alone has the right
            // total but is refused for the missing entry; a member who is to pay nothing must be
            // listed with 0.
            const auto active = std::ranges::count_if(changed.members, &Member::isActive);
            if (total != 100 || std::ssize(changed.customShares) != active)
                return budgetRefusal(400, "invalid_split");
        } else if (split.at("mode") != "equal") {
            return budgetRefusal(400, "invalid_split");
        }
    }
    *budget = std::move(changed);
    return Answer::json(detailJson(*budget));
}

Answer DemoSharedBudgets::remove(const RecordedRequest &request)
{
    const auto *budget = userBudget(request.pathParameters.at("id"));
    if (!budget)
        return budgetNotFound();
    if (userMember(*budget)->id != budget->ownerId)
        return budgetRefusal(403, "not_owner");
    // The pointer leads into m_budgets, so comparing addresses hits exactly this budget. It must
    // not be used afterwards. The purchases go with the budget, which ends the user's links and is
    // why the link version rises.
    std::erase_if(m_budgets, [&](const Budget &listed) { return &listed == budget; });
    ++m_linkVersion;
    return budgetNoContent();
}

// An owner has to hand the budget over first, through transferOwnership. The member entry stays
// and is only made inactive, so join can bring the same member back.
Answer DemoSharedBudgets::leave(const RecordedRequest &request)
{
    auto *budget = userBudget(request.pathParameters.at("id"));
    if (!budget)
        return budgetNotFound();
    auto &user = *std::ranges::find_if(budget->members, &Member::isUser);
    if (user.id == budget->ownerId)
        return budgetRefusal(400, "owner_cannot_leave");
    // The spending stays counted for the period; the user's links end with the membership.
    user.isActive = false;
    // The custom percentages were set for a group that included the user; cleared, they give way
    // to an equal split among those who remain.
    budget->customShares.clear();
    ++m_linkVersion;
    return budgetNoContent();
}

Answer DemoSharedBudgets::removeMember(const RecordedRequest &request)
{
    auto *budget = userBudget(request.pathParameters.at("id"));
    if (!budget)
        return budgetNotFound();
    if (userMember(*budget)->id != budget->ownerId)
        return budgetRefusal(403, "not_owner");
    const auto member = std::ranges::find(budget->members, request.pathParameters.at("memberID"),
                                          &Member::id);
    if (member == budget->members.end() || !member->isActive)
        return budgetNotFound();
    // Only the owner gets this far, so a member who is the user is the owner, hence the same
    // refusal as in leave.
    if (member->isUser)
        return budgetRefusal(400, "owner_cannot_leave");
    member->isActive = false;
    // Tells a removal from leaving by choice: join refuses an entry with this mark, while it
    // brings back one that is merely inactive.
    member->wasRemoved = true;
    // Whoever is left shares the limit equally until the owner splits it again.
    budget->customShares.clear();
    return budgetNoContent();
}

// Only an active member can become the owner. The user stays in the budget as a plain member, so
// from then on the owner requests are refused to them and leave is open. Custom shares are not
// touched.
Answer DemoSharedBudgets::transferOwnership(const RecordedRequest &request)
{
    auto *budget = userBudget(request.pathParameters.at("id"));
    if (!budget)
        return budgetNotFound();
    if (userMember(*budget)->id != budget->ownerId)
        return budgetRefusal(403, "not_owner");
    const auto memberId = textMember(budgetBody(request), "memberId").value_or(std::string());
    const auto member = std::ranges::find(budget->members, memberId, &Member::id);
    if (member == budget->members.end() || !member->isActive)
        return budgetRefusal(404, "not_found");
    budget->ownerId = member->id;
    return Answer::json(detailJson(*budget));
}

Answer DemoSharedBudgets::createInvite(const RecordedRequest &request)
{
    auto *budget = userBudget(request.pathParameters.at("id"));
    if (!budget)
        return budgetNotFound();
    if (userMember(*budget)->id != budget->ownerId)
        return budgetRefusal(403, "not_owner");
    const auto inviteId = nextId(budget->id + "-i");
    // Eight letters and digits, as the service writes its codes.
    auto code = "INV" + std::to_string(10'000 + m_lastId);
    budget->invites[inviteId] = code;
    // Nine o'clock in the ledger's time zone, seven days after its last day, so the date does not
    // depend on when the service runs.
    const auto expires = m_ledger->zone().momentOf(m_ledger->lastDay() + days(7), hours(9));
    return Answer::json({{"id", inviteId},
                         {"code", code},
                         {"url", "https://app.orvanta.example/shared-budgets/join/" + code},
                         {"expiresAt", momentText(expires)},
                         {"maxUses", 5},
                         {"usesRemaining", 5}},
                        201);
}

Answer DemoSharedBudgets::revokeInvite(const RecordedRequest &request)
{
    auto *budget = userBudget(request.pathParameters.at("id"));
    if (!budget)
        return budgetNotFound();
    // erase returns how many entries went, 0 or 1, so revoking the same invite a second time
    // answers not_found.
    return budget->invites.erase(request.pathParameters.at("inviteID")) ? budgetNoContent()
                                                                        : budgetNotFound();
}

// Searches all budgets, not only the user's, since an invite is meant for someone not yet in the
// budget. For that reason the name is all it tells.
Answer DemoSharedBudgets::previewInvite(const RecordedRequest &request) const
{
    const auto &code = request.pathParameters.at("code");
    for (const auto &budget : m_budgets) {
        for (const auto &[id, listed] : budget.invites) {
            if (listed == code)
                return Answer::json({{"name", budget.name}});
        }
    }
    return budgetRefusal(404, "invite_not_usable");
}

Answer DemoSharedBudgets::join(const RecordedRequest &request)
{
    // A missing code becomes an empty text, which matches no invite because each stored code has
    // text, so it ends in the same refusal as an unknown one.
    const auto code = textMember(budgetBody(request), "code").value_or(std::string());
    const auto invited = std::ranges::find_if(m_budgets, [&](const Budget &budget) {
        return std::ranges::any_of(budget.invites,
                                   [&](const auto &invite) { return invite.second == code; });
    });
    if (invited == m_budgets.end())
        return budgetRefusal(404, "invite_not_usable");
    auto &budget = *invited;
    // The entry may remain from an earlier membership. It is then made active again below and
    // keeps its id, so purchases stored under that id count as the user's again.
    auto user = std::ranges::find_if(budget.members, &Member::isUser);
    if (user != budget.members.end()) {
        if (user->isActive)
            return budgetRefusal(409, "already_member");
        if (user->wasRemoved)
            return budgetRefusal(403, "removed_from_budget");
    }
    // Inactive members take up no place, so a budget with six entries, one of them inactive, still
    // has room.
    if (std::ranges::count_if(budget.members, &Member::isActive) >= maxMembers)
        return budgetRefusal(409, "budget_full");
    const auto joined = std::ranges::count_if(
            m_budgets, [&](const Budget &listed) { return userBudget(listed.id) != nullptr; });
    if (joined >= maxBudgets)
        return budgetRefusal(409, "budget_limit_reached");
    if (user != budget.members.end())
        user->isActive = true;
    else
        budget.members.push_back(
                {.id = nextId(budget.id + "-m"), .displayName = m_userName, .isUser = true});
    // The newcomer has no entry in custom shares made before, so the limit is shared equally until
    // the owner splits it again.
    budget.customShares.clear();
    return Answer::json(detailJson(budget));
}

// The checks run from the transaction itself to its place in the budgets, and the first that fails
// names the reason. A refund cannot be linked by itself, since its amount is not negative; it
// follows its purchase.
Answer DemoSharedBudgets::link(const RecordedRequest &request)
{
    auto *budget = userBudget(request.pathParameters.at("id"));
    if (!budget)
        return budgetNotFound();
    const auto id = textMember(budgetBody(request), "transactionId").value_or(std::string());
    const auto &all = m_ledger->transactions();
    const auto transaction = std::ranges::find(all, id, &DemoLedger::Transaction::id);
    if (transaction == all.end())
        return budgetRefusal(404, "transaction_not_found");
    if (transaction->isInternalTransfer)
        return budgetRefusal(400, "internal_transfer");
    if (!isDebit(*transaction))
        return budgetRefusal(400, "not_a_debit");
    if (transaction->category != budget->category)
        return budgetRefusal(400, "category_mismatch");
    // Linking again to the same budget succeeds without adding anything, so a repeated request
    // does not count the purchase twice. A link in another budget is refused.
    if (const auto *linked = linkedBudget(id)) {
        if (linked != budget)
            return budgetRefusal(409, "already_linked");
        return Answer::json({{"linked", true}, {"refundsLinked", 0}});
    }
    const auto refunds = addOwnPurchase(*budget, *transaction);
    return Answer::json({{"linked", true}, {"refundsLinked", refunds}});
}

Answer DemoSharedBudgets::unlink(const RecordedRequest &request)
{
    auto *budget = userBudget(request.pathParameters.at("id"));
    if (!budget)
        return budgetNotFound();
    const auto &id = request.pathParameters.at("transactionID");
    // A transaction linked nowhere gives null, which differs from this budget too, so one
    // comparison covers both cases. Purchases of other members end here as well.
    if (linkedBudget(id) != budget)
        return budgetRefusal(404, "transaction_not_found");
    // The refunds go with their purchase, as they came with it. The answer takes the purchase off
    // the count: three erased rows mean two refunds.
    const auto removed = std::erase_if(budget->purchases, [&](const Purchase &purchase) {
        return purchase.id == id || purchase.refundOf == id;
    });
    ++m_linkVersion;
    return Answer::json({{"linked", false}, {"refundsLinked", int(removed) - 1}});
}

Answer DemoSharedBudgets::bulkLink(const RecordedRequest &request)
{
    auto *budget = userBudget(request.pathParameters.at("id"));
    if (!budget)
        return budgetNotFound();
    const auto body = budgetBody(request);
    std::vector<std::pair<std::string, std::string>> filters;
    for (const auto &[name, value] : body.items()) {
        if (name == "dryRun")
            continue;
        // Each member of the body other than dryRun is a filter. Texts are passed as they are and
        // other values in their JSON form, so 50 becomes "50" and true becomes "true".
        filters.emplace_back(name, value.is_string() ? value.get<std::string>() : value.dump());
    }
    // Only a literal false turns the trial run off. If the member is missing, or is null, 0 or the
    // text "false", nothing is linked and the counts alone are answered.
    const bool dryRun = !body.contains("dryRun") || body.at("dryRun") != false;
    std::vector<const DemoLedger::Transaction *> matching;
    try {
        matching = DemoRecords::matchingTransactions(*m_ledger, filters);
    } catch (const std::invalid_argument &) {
        // An invalid filter ends the request before any purchase was added.
        return budgetRefusal(400, "invalid_filters");
    }
    json result = {{"dryRun", dryRun},   {"matched", matching.size()}, {"added", 0},
                   {"alreadyLinked", 0}, {"skippedCategory", 0},       {"skippedElsewhere", 0}};
    std::vector<const DemoLedger::Transaction *> added;
    // Sorts each match into exactly one of the counts, asking for existing links first. Nothing is
    // linked in this loop, so a trial run and the real one report the same numbers from the same
    // state.
    for (const auto *transaction : matching) {
        const auto *linked = linkedBudget(transaction->id);
        if (linked == budget)
            result["alreadyLinked"] = result["alreadyLinked"].get<int>() + 1;
        else if (linked)
            result["skippedElsewhere"] = result["skippedElsewhere"].get<int>() + 1;
        else if (!isDebit(*transaction) || transaction->isInternalTransfer
                 || transaction->category != budget->category)
            result["skippedCategory"] = result["skippedCategory"].get<int>() + 1;
        else
            added.push_back(transaction);
    }
    result["added"] = added.size();
    if (!dryRun) {
        // Each addition brings the refunds along, but the added count covers the matched purchases
        // alone.
        for (const auto *transaction : added)
            addOwnPurchase(*budget, *transaction);
    }
    return Answer::json(result);
}

Answer DemoSharedBudgets::transactions(const RecordedRequest &request) const
{
    const auto *budget = userBudget(request.pathParameters.at("id"));
    if (!budget)
        return budgetNotFound();
    std::size_t limit = purchasePageSize;
    std::size_t offset = 0;
    std::string period;
    for (const auto &[name, value] : request.query) {
        if (name == "limit" || name == "offset") {
            std::size_t parsed = 0;
            // The whole text has to be a number: "12x" stops early, "-1" is not read into an
            // unsigned type, and a number too large gives an error. A limit of 0 is refused, while
            // an offset of 0 is the first page.
            const auto [end, error]
                    = std::from_chars(value.data(), value.data() + value.size(), parsed);
            if (value.empty() || error != std::errc() || end != value.data() + value.size()
                || (name == "limit" && parsed == 0))
                return budgetRefusal(400, "invalid_request");
            (name == "limit" ? limit : offset) = parsed;
        } else if (name == "period") {
            period = value;
        }
    }
    const auto current = periodOf(*budget);
    // Another period than the current one holds nothing the demo kept.
    const auto listed = period.empty() || period == dayText(current.first)
            ? periodPurchases(*budget)
            : std::vector<const Purchase *>();
    // A page after the first starts again with the row the page before ended with.
    const auto first = std::min(offset == 0 ? 0 : offset - 1, listed.size());
    // With 60 rows and a limit of 50, the first page holds rows 0 to 49 and names 50 as the next
    // offset. Offset 50 then starts at row 49 and ends with row 59, and nextOffset is null. An
    // offset past the end gives at most the last row.
    const auto end = std::min(first + limit, listed.size());
    json rows = json::array();
    for (auto index = first; index < end; ++index)
        rows.push_back(purchaseJson(*budget, *listed[index]));
    return Answer::json({{"currency", DemoLedger::homeCurrency},
                         {"periodStart", dayText(current.first)},
                         {"periodEnd", dayText(current.last)},
                         {"count", listed.size()},
                         {"nextOffset", end < listed.size() ? json(end) : json(nullptr)},
                         {"transactions", rows}});
}

} // namespace Fake

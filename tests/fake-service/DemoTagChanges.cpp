/*
 * Answers the requests that create tags, put them on transactions or take them off, and mark them
 * opened, on top of a demo year that is itself never edited. A changed transaction has its whole
 * tag list kept by id, and that list replaces the year's; the known tags are kept apart, so a tag
 * can exist without a transaction. Each entry point takes the lock and seeds on first use before
 * it reads anything, and the private methods count on both. Changes raise a version number, and
 * applyTo writes the lists into a copy of the year.
 */
#include "DemoTagChanges.h"

#include "DemoRecords.h"
#include "DemoWire.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Fake {

namespace {

using namespace std::chrono;
using nlohmann::json;
using Transaction = DemoLedger::Transaction;

// The id put on the transactions has to be the one in the known tags, or the routes would answer
// 404 for a tag the transactions show. Created tags start with "tag-new-", so they cannot clash
// with these two.
constexpr auto giftsId = "tag-gifts";
constexpr auto homeOfficeId = "tag-home-office";
// The first day of the last 90 days is this many days before the last day.
constexpr int windowDays = 89;

Answer tagRefusal(int status, const std::string &code)
{
    return Answer::json({{"error", code}}, status);
}

// Starts from an explicit array so that a transaction without tags answers [] and not null.
json tagsJson(const std::vector<DemoLedger::Tag> &tags)
{
    json list = json::array();
    for (const auto &tag : tags)
        list.push_back({{"id", tag.id}, {"name", tag.name}});
    return list;
}

} // namespace

DemoTagChanges::DemoTagChanges(DemoYear year, std::shared_ptr<const DemoToday> today)
    : m_year(std::move(year))
    , m_today(std::move(today))
{ }

void DemoTagChanges::addRoutes(RouteTable &routes, std::shared_ptr<DemoTagChanges> changes)
{
    using Act = Answer (DemoTagChanges::*)(const RecordedRequest &);
    const auto add = [&](const char *method, const char *pattern, Act act) {
        // The handler outlives this function, so it holds the shared pointer and the method by
        // value; the changes live as long as a route refers to them.
        routes.add(method, pattern, [changes, act](const RecordedRequest &request) {
            return changes->handle([&] { return (changes.get()->*act)(request); });
        });
    };
    add("POST", "tags/", &DemoTagChanges::create);
    add("POST", "tags/{tagID}/transactions/{transactionID}/", &DemoTagChanges::add);
    add("DELETE", "tags/{tagID}/transactions/{transactionID}/", &DemoTagChanges::remove);
    add("POST", "tags/{tagID}/apply/", &DemoTagChanges::apply);
    add("POST", "tags/{tagID}/opened/", &DemoTagChanges::opened);
}

void DemoTagChanges::applyTo(DemoLedger &copy)
{
    const std::lock_guard lock(m_mutex);
    seedOnce();
    // An entry replaces the whole list, even with an empty one, so a transaction that lost its
    // last tag does not get the year's tags back.
    copy.edit([this](Transaction &transaction) {
        const auto changed = m_changed.find(transaction.id);
        if (changed != m_changed.end())
            transaction.tags = changed->second;
    });
}

std::vector<DemoTags::Known> DemoTagChanges::known()
{
    const std::lock_guard lock(m_mutex);
    seedOnce();
    return m_known;
}

// Seeding does not raise the number, but it is done before the first number is given out, so the
// seeded tags are part of whatever version a caller first sees.
unsigned long DemoTagChanges::version()
{
    const std::lock_guard lock(m_mutex);
    seedOnce();
    return m_version;
}

// Holds the lock for the whole of a request, so a check and the change that follows it are one
// step; the routes' methods therefore do not lock themselves.
Answer DemoTagChanges::handle(const std::function<Answer()> &act)
{
    const std::lock_guard lock(m_mutex);
    seedOnce();
    return act();
}

// Runs under the caller's lock. The ledger pointer doubles as the mark that seeding has begun.
void DemoTagChanges::seedOnce()
{
    if (m_ledger)
        return;
    m_ledger = m_year();
    const auto &year = *m_ledger;
    const auto today = year.lastDay();
    // A tag of the year stays the user's though every transaction loses it.
    for (const auto &transaction : year.transactions()) {
        for (const auto &tag : transaction.tags) {
            auto known = std::ranges::find(m_known, tag.id, &DemoTags::Known::id);
            if (known == m_known.end())
                known = m_known.insert(m_known.end(), {.id = tag.id, .name = tag.name});
            // Newest first, so the last one seen is the first use.
            known->createdAt = transaction.at;
        }
    }

    const year_month_day date(today);
    const sys_days monthStart = date.year() / date.month() / 1;
    const sys_days windowStart = today - days(windowDays);
    // Days on either side of the month's start and of the 90-day window's start, plus the first of
    // the month before. With 20 May 2024 as the last day: 1 May, 30 April, 1 April, 21 February
    // and 20 February. They are five different days for every date, as the month before starts at
    // most 61 days back and the window 89.
    const std::vector<sys_days> edges {monthStart, monthStart - days(1),
                                       sys_days(year_month_day(monthStart - days(1)).year()
                                                / year_month_day(monthStart - days(1)).month() / 1),
                                       windowStart, windowStart - days(1)};
    const DemoLedger::Tag gifts {giftsId, "Gifts"};
    for (const auto edge : edges) {
        const auto &all = year.transactions();
        // Picks one purchase on the edge: money out that is not a transfer between the user's own
        // accounts. A day without one is passed over.
        const auto onEdge = std::ranges::find_if(all, [&](const Transaction &transaction) {
            return transaction.day == edge && transaction.amount < 0
                    && !transaction.isInternalTransfer && !m_changed.contains(transaction.id);
        });
        if (onEdge == all.end())
            continue;
        // Begins with the transaction's own tags, since the stored list replaces them.
        auto tags = onEdge->tags;
        tags.push_back(gifts);
        m_changed[onEdge->id] = std::move(tags);
    }
    // Created two days before the window, so one day before the earliest edge tagged above: the
    // tag is not younger than its first use.
    m_known.push_back({.id = giftsId,
                       .name = gifts.name,
                       .createdAt = sys_seconds(windowStart - days(2)) + hours(8),
                       .lastOpenedAt = sys_seconds(today - days(1)) + hours(18) + minutes(30)});
    // Put on no transaction here and given no opening time, so there is a tag that is neither used
    // nor opened.
    m_known.push_back({.id = homeOfficeId,
                       .name = "Home office",
                       .createdAt = sys_seconds(today - days(20)) + hours(9)});
}

// Gives a reference into the changes or into the year, so the routes copy the list before they
// alter it.
const DemoTagChanges::Tags &DemoTagChanges::tagsOf(const Transaction &transaction) const
{
    const auto changed = m_changed.find(transaction.id);
    return changed == m_changed.end() ? transaction.tags : changed->second;
}

const Transaction *DemoTagChanges::transaction(const std::string &id) const
{
    const auto &all = m_ledger->transactions();
    const auto found = std::ranges::find(all, id, &Transaction::id);
    return found == all.end() ? nullptr : &*found;
}

// The pointer leads into the vector of known tags and holds only until a tag is added, which after
// seeding only create does.
const DemoTags::Known *DemoTagChanges::tag(const std::string &id) const
{
    const auto found = std::ranges::find(m_known, id, &DemoTags::Known::id);
    return found == m_known.end() ? nullptr : &*found;
}

Answer DemoTagChanges::create(const RecordedRequest &request)
{
    // Parsing without exceptions: a broken body gives a value that is not an object and ends in
    // the same 400 as a missing name.
    const auto body = json::parse(request.body, nullptr, false);
    if (!body.is_object() || !body.contains("name") || !body.at("name").is_string())
        return tagRefusal(400, "invalid_request");
    const auto name = DemoWire::trimmed(body.at("name").get<std::string>());
    if (name.empty())
        return tagRefusal(400, "invalid_request");
    // Letter case is ignored, so "gifts" is refused beside "Gifts". This is checked before the
    // limit, so a repeated name gets 409 even when the list is full.
    const auto sameName = std::ranges::any_of(m_known, [&](const DemoTags::Known &known) {
        return DemoWire::lowerCase(known.name) == DemoWire::lowerCase(name);
    });
    if (sameName)
        return tagRefusal(409, "duplicate_tag_name");
    if (std::ssize(m_known) >= tagLimit)
        return Answer::json({{"error", "too_many_tags"}, {"limit", tagLimit}}, 400);
    const auto createdAt = m_today->now();
    m_known.push_back(
            {.id = "tag-new-" + std::to_string(++m_lastId), .name = name, .createdAt = createdAt});
    ++m_version;
    return Answer::json({{"id", m_known.back().id},
                         {"name", name},
                         {"transactionCount", 0},
                         {"lastOpenedAt", nullptr},
                         {"createdAt", DemoWire::momentText(createdAt)}},
                        201);
}

Answer DemoTagChanges::add(const RecordedRequest &request)
{
    const auto *known = tag(request.pathParameters.at("tagID"));
    if (!known)
        return tagRefusal(404, "tag_not_found");
    const auto *tagged = transaction(request.pathParameters.at("transactionID"));
    if (!tagged)
        return tagRefusal(404, "transaction_not_found");
    auto tags = tagsOf(*tagged);
    // Adding a tag that is already there succeeds and leaves the version alone. It is looked for
    // before the limit, so a full transaction is not refused a tag it has.
    if (std::ranges::find(tags, known->id, &DemoLedger::Tag::id) == tags.end()) {
        if (std::ssize(tags) >= tagsPerTransaction) {
            return Answer::json(
                    {{"error", "too_many_tags_on_transaction"}, {"limit", tagsPerTransaction}},
                    400);
        }
        tags.push_back({known->id, known->name});
        m_changed[tagged->id] = tags;
        ++m_version;
    }
    return Answer::json({{"tags", tagsJson(tags)}});
}

Answer DemoTagChanges::remove(const RecordedRequest &request)
{
    const auto *known = tag(request.pathParameters.at("tagID"));
    if (!known)
        return tagRefusal(404, "tag_not_found");
    const auto *tagged = transaction(request.pathParameters.at("transactionID"));
    if (!tagged)
        return tagRefusal(404, "transaction_not_found");
    auto tags = tagsOf(*tagged);
    // Taking off a tag that is not there also succeeds without a new version. When the last tag
    // goes, the empty list is stored and the tag itself stays known.
    if (std::erase_if(tags, [&](const DemoLedger::Tag &listed) { return listed.id == known->id; })
        > 0) {
        m_changed[tagged->id] = tags;
        ++m_version;
    }
    return Answer::json({{"tags", tagsJson(tags)}});
}

Answer DemoTagChanges::apply(const RecordedRequest &request)
{
    const auto *known = tag(request.pathParameters.at("tagID"));
    if (!known)
        return tagRefusal(404, "tag_not_found");
    const auto body = json::parse(request.body, nullptr, false);
    if (!body.is_object())
        return tagRefusal(400, "invalid_filters");
    std::vector<std::pair<std::string, std::string>> filters;
    for (const auto &[name, value] : body.items()) {
        // Strings are passed as they are, since dump would put quotes round them; other values
        // become their JSON text, such as 5 to "5".
        if (name != "dryRun")
            filters.emplace_back(name, value.is_string() ? value.get<std::string>() : value.dump());
    }
    // The filters read the tags as they are now.
    DemoLedger now = *m_ledger;
    // The matches found below point into this copy, so it has to live until the loop ends. The
    // loop reads tags from it and writes to m_changed, so its own writes do not affect what it
    // still has to count.
    now.edit([this](Transaction &listed) { listed.tags = tagsOf(listed); });
    std::vector<const Transaction *> matching;
    try {
        matching = DemoRecords::matchingTransactions(now, filters);
    } catch (const std::invalid_argument &) {
        return tagRefusal(400, "invalid_filters");
    }
    // Only a literal false writes. A missing value, 0 or the text "false" leaves it a dry run.
    const bool dryRun = !body.contains("dryRun") || body.at("dryRun") != false;
    int added = 0;
    int alreadyTagged = 0;
    int skippedAtLimit = 0;
    // Each match raises exactly one count, and a dry run counts the same way as a real one: 10
    // matches could be 6 added, 3 already tagged and 1 at the limit.
    for (const auto *listed : matching) {
        auto tags = listed->tags;
        if (std::ranges::find(tags, known->id, &DemoLedger::Tag::id) != tags.end()) {
            ++alreadyTagged;
        } else if (std::ssize(tags) >= tagsPerTransaction) {
            ++skippedAtLimit;
        } else {
            ++added;
            if (!dryRun) {
                tags.push_back({known->id, known->name});
                m_changed[listed->id] = std::move(tags);
            }
        }
    }
    // One step for the whole run, and none when nothing was added.
    if (!dryRun && added > 0)
        ++m_version;
    return Answer::json({{"dryRun", dryRun},
                         {"matched", matching.size()},
                         {"added", added},
                         {"alreadyTagged", alreadyTagged},
                         {"skippedAtLimit", skippedAtLimit}});
}

Answer DemoTagChanges::opened(const RecordedRequest &request)
{
    // Searched here rather than through tag(), which gives a pointer that cannot be written
    // through.
    auto found
            = std::ranges::find(m_known, request.pathParameters.at("tagID"), &DemoTags::Known::id);
    if (found == m_known.end())
        return tagRefusal(404, "tag_not_found");
    found->lastOpenedAt = m_today->now();
    // An opening changes no transaction, but the known tags carry its time, so the version covers
    // them too.
    ++m_version;
    return Answer {204, {}, std::nullopt};
}

} // namespace Fake

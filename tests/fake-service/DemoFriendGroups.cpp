/*
 * Answers the friend group routes from state kept in memory. The list in m_groups decides which
 * groups the user is in, while m_boards holds full boards, including those of groups not joined or
 * already left. Joining and making a group change the board first and then copy its summary into
 * the list. The handlers take the mutex, and the helpers boardOf, listGroup and boardAnswer rely
 * on it being held. addRoutes must run once the table has its own consent and invite routes, since
 * it builds on their answers.
 */
#include "DemoFriendGroups.h"

#include "DemoData.h"
#include "DemoWire.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

namespace Fake {

namespace {

using nlohmann::json;

constexpr auto consentPath = "user/friend-groups/consent/";
constexpr auto friendJoinCode = "CLIMBERS";
constexpr auto friendJoinGroup = "group-climbing";
constexpr int groupMaxMembers = 8;

Answer groupRefusal(int status, const char *error)
{
    return Answer::json({{"error", error}}, status);
}

// Parsing without exceptions gives a discarded value for malformed text. Turning that, and any
// other non-object, into an empty object lets callers use value(), which throws on other types.
json groupBodyOf(const RecordedRequest &request)
{
    const auto body = json::parse(request.body, nullptr, false);
    return body.is_object() ? body : json::object();
}

// A group's invite code: the first eight letters of its name in capitals, "FLATMATE" for
// "Flatmates".
std::string inviteCodeOf(const std::string &name)
{
    // Digits, spaces and signs are skipped, so "Pub 42" gives "PUB". A name with fewer than eight
    // letters gives a shorter code.
    std::string code;
    for (const char letter : name) {
        if (code.size() < 8 && std::isalpha(static_cast<unsigned char>(letter)))
            code += char(std::toupper(static_cast<unsigned char>(letter)));
    }
    return code;
}

} // namespace

DemoFriendGroups::DemoFriendGroups(json groups, std::vector<json> boards,
                                   std::shared_ptr<const DemoToday> today,
                                   std::shared_ptr<const DemoProfile> profile)
    : m_today(std::move(today))
    , m_groups(std::move(groups))
    , m_boards(std::move(boards))
    , m_profile(std::move(profile))
{ }

// Works on a copy, so the stored board keeps its named day and an empty display name. Counting
// from the first day rather than the current one keeps the period's start fixed while the service
// runs on. A board without a period gets null.
Answer DemoFriendGroups::boardAnswer(json board, int status) const
{
    board["periodStart"] = DemoData::placeDays(board.value("periodStart", json()),
                                               m_today->firstDay(), m_today->zone());
    m_profile->nameTheUserOn(board);
    return Answer::json(board, status);
}

// The pointer leads into m_boards, so it holds until a board is added and may be used only under
// the lock.
json *DemoFriendGroups::boardOf(const std::string &id)
{
    const auto found = std::ranges::find_if(
            m_boards, [&](const json &board) { return board.at("id") == id; });
    return found == m_boards.end() ? nullptr : &*found;
}

// Copies the fields as they are at this moment, and at() throws when one is missing. Call it after
// the board's count and rank are set, because later changes to the board do not reach the list.
void DemoFriendGroups::listGroup(const json &board)
{
    m_groups["groups"].push_back({{"id", board.at("id")},
                                  {"name", board.at("name")},
                                  {"memberCount", board.at("memberCount")},
                                  {"isOwner", board.at("isOwner")},
                                  {"myRank", board.at("myRank")},
                                  {"myXp", board.at("myXp")}});
}

Answer DemoFriendGroups::invite(const RecordedRequest &request, json invite) const
{
    const auto &id = request.pathParameters.at("id");
    const std::lock_guard lock(m_mutex);
    const auto &groups = m_groups.at("groups");
    const auto group
            = std::ranges::find_if(groups, [&](const json &each) { return each.at("id") == id; });
    if (group == groups.end())
        return groupRefusal(404, "not_found");
    const auto code = inviteCodeOf(group->at("name").get<std::string>());
    // The fields set here replace those of the invite passed in, and its other fields stay.
    invite["id"] = "invite-" + id;
    invite["code"] = code;
    invite["url"] = "https://app.pelfin.example/join/" + code;
    return Answer::json(invite);
}

Answer DemoFriendGroups::list() const
{
    const std::lock_guard lock(m_mutex);
    return Answer::json(m_groups);
}

Answer DemoFriendGroups::board(const std::string &id) const
{
    const std::lock_guard lock(m_mutex);
    // A board alone is not enough. The climbing group's board may be known before the user joins,
    // and a left group's board is kept, so the list has the last word.
    const bool listed = std::ranges::any_of(
            m_groups.at("groups"), [&](const json &group) { return group.at("id") == id; });
    const auto found = std::ranges::find_if(
            m_boards, [&](const json &board) { return board.at("id") == id; });
    if (!listed || found == m_boards.end())
        return groupRefusal(404, "not_found");
    return boardAnswer(*found);
}

Answer DemoFriendGroups::create(const RecordedRequest &request)
{
    const auto body = groupBodyOf(request);
    if (!body.value("name", json()).is_string()
        || DemoWire::trimmed(body.at("name").get<std::string>()).empty())
        return groupRefusal(400, "invalid_name");
    const std::lock_guard lock(m_mutex);
    // Joined groups count towards the limit as well as made ones. A list that states no limit
    // allows 5.
    if (m_groups.at("groups").size() >= m_groups.value("maxGroups", 5u))
        return groupRefusal(409, "group_limit_reached");
    // Counted up only after the checks, and never down, so an id is not given again after its
    // group is left.
    const auto id = "group-made-" + std::to_string(++m_lastId);
    // The period is borrowed from the first board in its stored form, for boardAnswer to place.
    // The extra braces around the entry make "entries" an array with one object in it.
    json board {
            {"id", id},
            {"name", DemoWire::trimmed(body.at("name").get<std::string>())},
            {"memberCount", 1},
            {"maxMembers", groupMaxMembers},
            {"isOwner", true},
            {"periodStart", m_boards.empty() ? json(nullptr) : m_boards.front().at("periodStart")},
            {"entries",
             {{{"id", id + "-you"},
               {"rank", 1},
               {"displayName", ""},
               {"xp", 0},
               {"isCurrentUser", true},
               {"canRemove", false}}}},
            {"myRank", 1},
            {"myXp", 0}};
    m_boards.push_back(board);
    listGroup(board);
    return boardAnswer(board, 201);
}

Answer DemoFriendGroups::preview(const std::string &code) const
{
    const std::lock_guard lock(m_mutex);
    const auto found = std::ranges::find_if(
            m_boards, [](const json &board) { return board.at("id") == friendJoinGroup; });
    // The code is compared exactly, capitals included. The group is looked up by its id, so its
    // name and counts come from the board as it stands now.
    if (code != friendJoinCode || found == m_boards.end())
        return groupRefusal(404, "invalid_code");
    const bool member = std::ranges::any_of(m_groups.at("groups"), [](const json &group) {
        return group.at("id") == friendJoinGroup;
    });
    return Answer::json(
            {{"groupName", found->at("name")},
             {"memberCount", found->at("memberCount")},
             {"maxMembers", found->at("maxMembers")},
             {"isMember", member},
             {"isFull",
              found->at("memberCount").get<int>() >= found->at("maxMembers").get<int>()}});
}

Answer DemoFriendGroups::join(const RecordedRequest &request)
{
    const auto body = groupBodyOf(request);
    const std::lock_guard lock(m_mutex);
    auto *board = boardOf(friendJoinGroup);
    // A body without a code yields null here, which differs from the text and is refused like a
    // wrong code.
    if (body.value("code", json()) != friendJoinCode || !board)
        return groupRefusal(404, "invalid_code");
    const bool member = std::ranges::any_of(m_groups.at("groups"), [](const json &group) {
        return group.at("id") == friendJoinGroup;
    });
    // A member who joins again gets the board unchanged, without a second entry.
    if (!member) {
        auto &entries = (*board)["entries"];
        // The user starts with no XP and so takes the last place: with 5 entries on the board the
        // rank is 6, and memberCount, taken after the insertion, is 6 too.
        const auto rank = int(entries.size()) + 1;
        entries.push_back({{"id", std::string(friendJoinGroup) + "-you"},
                           {"rank", rank},
                           {"displayName", ""},
                           {"xp", 0},
                           {"isCurrentUser", true},
                           {"canRemove", false}});
        (*board)["memberCount"] = entries.size();
        (*board)["myRank"] = rank;
        listGroup(*board);
    }
    return boardAnswer(*board);
}

Answer DemoFriendGroups::leave(const std::string &id)
{
    const std::lock_guard lock(m_mutex);
    auto &groups = m_groups["groups"];
    const auto before = groups.size();
    groups.erase(std::remove_if(groups.begin(), groups.end(),
                                [&](const json &group) { return group.at("id") == id; }),
                 groups.end());
    // An unchanged size means nothing was removed, so the user was not in the group.
    if (groups.size() == before)
        return groupRefusal(404, "not_found");
    // The board stays without the user's entry, which lets the group be joined again with a fresh
    // one. The ranks of the other entries are not renumbered.
    if (auto *board = boardOf(id)) {
        auto &entries = (*board)["entries"];
        entries.erase(
                std::remove_if(entries.begin(), entries.end(),
                               [](const json &entry) { return entry.at("isCurrentUser") == true; }),
                entries.end());
        (*board)["memberCount"] = entries.size();
        (*board)["myRank"] = nullptr;
    }
    return Answer {204, {}, std::nullopt};
}

void DemoFriendGroups::addRoutes(RouteTable &routes, std::shared_ptr<DemoFriendGroups> groups)
{
    // Looked up before the GET below is added, so that it is the table's own answer and not the
    // route that wraps it.
    const auto table = routes.find("GET", consentPath);
    routes.add("GET", "user/friend-groups/",
               [groups](const RecordedRequest &) { return groups->list(); });
    routes.add("POST", "user/friend-groups/",
               [groups](const RecordedRequest &request) { return groups->create(request); });
    routes.add("GET", "user/friend-groups/{id}/", [groups](const RecordedRequest &request) {
        return groups->board(request.pathParameters.at("id"));
    });
    routes.add("POST", "user/friend-groups/{id}/leave/", [groups](const RecordedRequest &request) {
        return groups->leave(request.pathParameters.at("id"));
    });
    // The table's invite, for the group it is asked of.
    if (const auto invite = routes.find("POST", "user/friend-groups/{id}/invites/")) {
        routes.add("POST", "user/friend-groups/{id}/invites/",
                   [groups, handler = invite->handler](const RecordedRequest &request) {
                       // The table's handler makes the invite for each request. If its body is not
                       // a JSON object, the invite starts empty and holds just the id, code and
                       // link.
                       const auto made = json::parse(handler(request).body, nullptr, false);
                       return groups->invite(request, made.is_object() ? made : json::object());
                   });
    }
    routes.add("GET", "user/friend-groups/invites/{code}/",
               [groups](const RecordedRequest &request) {
                   return groups->preview(request.pathParameters.at("code"));
               });
    routes.add("POST", "user/friend-groups/join/",
               [groups](const RecordedRequest &request) { return groups->join(request); });
    routes.add("GET", consentPath, [groups, table](const RecordedRequest &request) {
        json answer = table ? json::parse(table->handler(request).body, nullptr, false)
                            : json::object();
        if (!answer.is_object())
            answer = json::object();
        // Taken after the table's handler has run, so that handler is not called under this mutex.
        const std::lock_guard lock(groups->m_mutex);
        // Before an answer both fields are false. A decline gives granted false and answered true,
        // which tells it from no answer.
        answer["granted"] = groups->m_granted.value_or(false);
        answer["answered"] = groups->m_granted.has_value();
        return Answer::json(answer);
    });
    routes.add("POST", consentPath, [groups](const RecordedRequest &request) {
        const auto body = json::parse(request.body, nullptr, false);
        // The checks run in this order because at() throws when the key is missing. A refused body
        // leaves the earlier consent in place.
        if (!body.is_object() || !body.contains("granted") || !body.at("granted").is_boolean())
            return Answer::json({{"error", "invalid_request"}}, 400);
        const std::lock_guard lock(groups->m_mutex);
        groups->m_granted = body.at("granted").get<bool>();
        return Answer {204, {}, std::nullopt};
    });
}

} // namespace Fake

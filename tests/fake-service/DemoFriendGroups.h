// The user's friend groups, kept for the service's life: the answer to the consent, so that the
// Friends page shows the groups once the user has agreed and the invitation again after a decline,
// and the groups themselves, each with a board of its own (the documents
// user-friend-group-board*.json, by their "id"), every group made, joined or left. The user starts
// without an answer to the consent; the disclosure stays the one the table answered. The invite
// code "CLIMBERS" joins "Climbing crew". A board's period starts on the day its document names,
// counted from the user's today (DemoData.h), and the user stands on each board under the name
// the profile gives boards. Safe to use from any thread.
#pragma once

#include "DemoProfile.h"
#include "DemoToday.h"
#include "RouteTable.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Fake {

class DemoFriendGroups
{
public:
    // `groups` as user/friend-groups/ lists them; `boards` every board the service knows, among
    // them one for each listed group; `profile` the user's, whose name the boards show.
    DemoFriendGroups(nlohmann::json groups, std::vector<nlohmann::json> boards,
                     std::shared_ptr<const DemoToday> today,
                     std::shared_ptr<const DemoProfile> profile);

    // Adds GET and POST user/friend-groups/consent/ (POST takes {"granted": bool} and answers 204;
    // any other body is refused with 400), the list, a group's board (404 for a group the user is
    // not in), making ({"name": text}), joining ({"code": text}; 404 for a code the service does
    // not know), leaving, and inviting, whose code is made from the group's name; they win over
    // the routes already in the table.
    static void addRoutes(RouteTable &routes, std::shared_ptr<DemoFriendGroups> groups);

private:
    Answer list() const;
    Answer board(const std::string &id) const;
    Answer create(const RecordedRequest &request);
    // The invite the table made, with the code and link of the group asked of (404 for a group
    // the user is not in).
    Answer invite(const RecordedRequest &request, nlohmann::json invite) const;
    Answer preview(const std::string &code) const;
    Answer join(const RecordedRequest &request);
    Answer leave(const std::string &id);
    // Under the lock.
    nlohmann::json *boardOf(const std::string &id);
    void listGroup(const nlohmann::json &board);
    // The board as the user meets it today, `status` the answer's.
    Answer boardAnswer(nlohmann::json board, int status = 200) const;

    const std::shared_ptr<const DemoToday> m_today;
    mutable std::mutex m_mutex;
    // None until the user answers.
    std::optional<bool> m_granted;
    nlohmann::json m_groups;
    std::vector<nlohmann::json> m_boards;
    std::shared_ptr<const DemoProfile> m_profile;
    int m_lastId = 0;
};

} // namespace Fake

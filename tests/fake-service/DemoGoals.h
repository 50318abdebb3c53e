// The user's savings goals, kept for the service's life as a real service keeps them: the goals
// the user starts with (the demo's from user-goals.json), every goal made, every change and every
// removal. A goal linked to one of the user's accounts has saved what that account holds, and its
// transactions are the account's, with the running total after each; a goal that reaches its
// target is completed. Safe to use from any thread.
#pragma once

#include "DemoLanguage.h"
#include "DemoLedger.h"
#include "RouteTable.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace Fake {

class DemoGoals
{
public:
    // `seed` is a list of goal records as user/goals/ answers them.
    DemoGoals(DemoYear year, nlohmann::json seed);

    // Adds the routes of user/goals/ (list, make, change, remove, transactions, and the preview of
    // a goal's plan from the ledger), which win over
    // those already in the table. A body that cannot be read is refused with 400 and a message
    // for each field it gets wrong, an account the user does not have with 400 under
    // "accountId", and a goal the user does not have with 404.
    static void addRoutes(RouteTable &routes, std::shared_ptr<DemoGoals> goals);

    // Whether the user has any goal that is not cancelled.
    bool hasGoals() const;
    // Whether the user has a goal of that name, in any case, that is not cancelled.
    bool hasGoalNamed(const std::string &name) const;
    // The goal with that id while it is under way, as user/goals/ lists it.
    std::optional<nlohmann::json> activeGoal(const std::string &id) const;

private:
    Answer list() const;
    Answer create(const RecordedRequest &request);
    Answer change(const RecordedRequest &request);
    Answer remove(const RecordedRequest &request);
    Answer transactions(const RecordedRequest &request) const;
    Answer planPreview(const RecordedRequest &request) const;
    // The goal as the user's accounts leave it now.
    nlohmann::json current(const DemoLedger &ledger, nlohmann::json goal) const;
    // Under the lock: a message per field of the body that cannot be read, in the language.
    nlohmann::json refusedFields(const DemoLedger &ledger, const nlohmann::json &body, bool making,
                                 DemoLanguage language) const;

    const DemoYear m_year;
    mutable std::mutex m_mutex;
    nlohmann::json m_goals;
    int m_lastId = 0;
};

} // namespace Fake

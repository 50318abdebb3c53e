// The signed-in user's profile, the goals they chose when they started and their answer to the
// e-mail disclosure, kept for the service's life as a real service keeps them: a name, currency
// or language changed stays changed, the goals chosen stay chosen, and a disclosure answered is
// not asked again. Safe to use from any thread.
#pragma once

#include "DemoLanguage.h"
#include "RouteTable.h"

#include <nlohmann/json.hpp>

#include <mutex>

namespace Fake {

class DemoProfile
{
public:
    // `profile` as auth/user/ gives it; `goals` as user/onboarding/goals/ gives them;
    // `disclosure` as notifications/cdr-email-disclosure/ gives it before the user answers.
    DemoProfile(nlohmann::json profile, nlohmann::json goals, nlohmann::json disclosure);

    // Adds GET and PATCH auth/user/, GET and PUT user/onboarding/goals/ (PUT takes {"goals": the
    // ids chosen among the options}; any other body is refused with 400) and GET and POST
    // notifications/cdr-email-disclosure/, which win over the routes already in the table. The
    // disclosure's words come in Spanish when the request asks for it.
    static void addRoutes(RouteTable &routes, std::shared_ptr<DemoProfile> profile);

    nlohmann::json profile() const;
    // The user's own entries of `board` (a leaderboard or a friend group's board, with its
    // "entries") under the name boards show of the user to everyone on them: the first name and
    // the initial of the last, "Maya L.", as the profile is now.
    void nameTheUserOn(nlohmann::json &board) const;

    // What PATCH auth/user/ answers for a user whose profile is `profile`: the profile with the
    // request's changes of "firstName", "lastName", "displayCurrency" and "language"; 400 when
    // the changes are not a JSON object of texts. A name holding a digit is refused with a
    // message under its key; the last name "Admin" is refused with a message under "lastName" and
    // one under "email", as a refusal of more than the form's fields.
    static Answer changed(const nlohmann::json &profile, const RecordedRequest &request);

private:
    Answer change(const RecordedRequest &request);
    Answer answerDisclosure(const RecordedRequest &request);
    Answer chooseGoals(const RecordedRequest &request);
    nlohmann::json disclosure(DemoLanguage language) const;
    nlohmann::json goals() const;

    mutable std::mutex m_mutex;
    nlohmann::json m_profile;
    nlohmann::json m_goals;
    nlohmann::json m_disclosure;
};

} // namespace Fake

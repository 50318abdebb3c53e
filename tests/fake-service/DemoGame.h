// The user's game layer, kept for the service's life as a real service keeps it: the game
// profile (XP, level, coins, streak, badges, the perks held and the XP boost), the perks of the
// coin store, the challenges joined and completed, the daily trivia and the donations. Every spend
// of coins (a perk, the streak shield, the XP boost, a donation) comes off the balance and every
// reward (a completed challenge, a right trivia answer) goes onto it and onto the XP, so that the
// profile, the coin store and the challenge lists agree after any of them. A change that reaches
// a new level reports it once, with "levelChanged" on the next profile, and brings 150 coins and
// a milestone badge named after the level. Each day's check-in lengthens the streak by one; a day
// without one ends it. The days the start documents name count from the
// user's today whenever they are answered (DemoData.h), and a new day brings new daily challenges
// to complete. Safe to use from any thread.
//
// Refusals: a spend the balance does not cover is refused with 402 {"detail": "Not enough
// coins."}; a donation to a charity that is not taking donations (Community Pantry) with 409; a
// challenge already joined with 409 and one the service does not offer with 404.
#pragma once

#include "DemoToday.h"
#include "RouteTable.h"

#include <nlohmann/json.hpp>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace Fake {

class DemoGame
{
public:
    // The documents the game starts from, as the service answers them.
    struct Start
    {
        nlohmann::json profile; // user/gamification/
        nlohmann::json perks; // user/marketplace/perks/
        nlohmann::json available; // user/challenges/available/
        nlohmann::json active; // user/challenges/active/
        nlohmann::json charities; // user/charities/
        nlohmann::json donations; // user/donations/history/
        nlohmann::json trivia; // user/challenges/trivia/today/
    };

    // The days of new records, expiries and what the documents name follow `today`.
    DemoGame(Start start, std::shared_ptr<const DemoToday> today);

    // Adds the routes of user/gamification/ (the profile, spend-coins, save-streak, xp-boost),
    // user/marketplace/, user/charities/, user/donations/ and user/challenges/, which win over
    // those already in the table. The trivia answers: the first option is right and completes
    // the trivia challenge, the second is right without it, the third is wrong, and any other is
    // refused with 503.
    static void addRoutes(RouteTable &routes, std::shared_ptr<DemoGame> game);

    // Adds XP (doubled while the XP boost runs) and coins, as a reward does.
    void reward(int xp, int coins);
    // Takes the coins off the balance for something the service charges for: the balance left,
    // or none (and nothing taken) when the balance falls short.
    std::optional<int> charge(int coins);
    nlohmann::json profile() const;

private:
    // Under the lock: the value with the days it names placed from today, as each day's
    // challenges and trivia are.
    nlohmann::json dated(nlohmann::json value) const;
    // Under the lock: the value with the days it names placed from the day the world began, as
    // what the user earned, holds and gave is: it stays on its days as the user lives on.
    nlohmann::json lived(nlohmann::json value) const;
    // Under the lock: places the days of the challenges under way, once; a day after the daily
    // challenges' own starts them afresh.
    void renewDailyChallenges();

    Answer profileAnswer();
    Answer spendCoins(const RecordedRequest &request);
    Answer saveStreak();
    Answer activateXpBoost();
    Answer perks() const;
    Answer myPerks() const;
    Answer purchase(const RecordedRequest &request);
    Answer donate(const RecordedRequest &request);
    Answer donationHistory() const;
    Answer available();
    Answer active();
    Answer enroll(const RecordedRequest &request);
    Answer complete(const RecordedRequest &request);
    Answer answerTrivia(const RecordedRequest &request);

    // Under the lock: takes the coins off the balance, or gives the refusal when it falls short.
    std::optional<Answer> spend(int coins);
    // Under the lock.
    void award(int xp, int coins);
    // Under the lock: today's check-in lengthens a streak that ran through yesterday, and starts
    // a new one after a day without.
    void checkIn();
    nlohmann::json perkWithState(const nlohmann::json &perk) const;
    nlohmann::json *activeChallenge(const std::string &slug);
    std::string moment(std::chrono::seconds after = {}) const;

    const std::shared_ptr<const DemoToday> m_today;
    mutable std::mutex m_mutex;
    nlohmann::json m_profile;
    nlohmann::json m_perks;
    // Expiries of the perks held, by perk id.
    std::map<std::string, std::string> m_owned;
    nlohmann::json m_available;
    nlohmann::json m_active;
    // The daily challenges as they start each day, and the day of those in m_active.
    nlohmann::json m_dailyStart;
    std::chrono::sys_days m_dailyDay;
    nlohmann::json m_charities;
    nlohmann::json m_donations;
    nlohmann::json m_trivia;
    // The day of the last daily check-in: the start profile's streak runs through the day before
    // the world began.
    std::chrono::sys_days m_lastCheckIn;
    bool m_levelChanged = false;
    int m_lastId = 0;
};

} // namespace Fake

/*
 * Runs the user's game in memory: score, levels, coins, streak, perks, challenges, donations and
 * trivia. The route handlers check the request, take the mutex and then change state. XP is added
 * through award and coins are taken through spend, so level-ups and refusals are decided in one
 * place each. Those two, like checkIn, activeChallenge, perkWithState and renewDailyChallenges, do
 * not lock and expect the caller to. Handlers that read or change the active challenges renew them
 * first. Stored values may hold named days, which dated or lived writes out.
 */
#include "DemoGame.h"

#include "DemoData.h"
#include "DemoLanguage.h"
#include "DemoWire.h"

#include <algorithm>
#include <array>
#include <functional>
#include <type_traits>
#include <utility>

namespace Fake {

namespace {

using namespace std::chrono;
using nlohmann::json;

struct Level
{
    int number;
    const char *name;
    int minScore;
};

// Must stay in rising order of minScore, beginning with 0, because placeLevel stops at the first
// level the score does not reach.
constexpr std::array levels {Level {1, "Starter", 0},        Level {2, "Saver", 250},
                             Level {3, "Tracker", 500},      Level {4, "Planner", 1000},
                             Level {5, "Strategist", 2000},  Level {6, "Investor", 4000},
                             Level {7, "Money Master", 8000}};

// What the coin store's power-ups cost, as the application shows them.
constexpr int streakShieldCost = 50;
constexpr int xpBoostCost = 100;
constexpr int xpBoostMultiplier = 2;
// What reaching a new level brings, as the level-up celebration announces it.
constexpr int levelBonusCoins = 150;
constexpr auto xpBoostLength = hours(24);
// Buying this perk sets the same xpBoostExpiresAt as the xp-boost route does, but at the perk's
// own cost and length.
constexpr auto xpBoostPerk = "xp_boost_24h";
// A charity that is not taking donations this month.
constexpr auto pausedCharity = "charity-pantry";
constexpr auto triviaSlug = "daily_trivia";
constexpr auto checkInSlug = "daily_checkin";

Answer gameRefusal(int status, const std::string &detail)
{
    return Answer::json({{"detail", detail}}, status);
}

// Malformed text gives a discarded value rather than an exception. Callers must test is_object()
// before value(), which throws on anything else.
json gameBodyOf(const RecordedRequest &request)
{
    return request.body.empty() ? json::object() : json::parse(request.body, nullptr, false);
}

// The profile's level fields for its score.
void placeLevel(json &profile)
{
    const int score = profile.at("score").get<int>();
    auto level = levels.begin();
    // The test for the end comes before the look at the next level. A score of 1200 passes 250,
    // 500 and 1000 and stops before 2000, giving level 4 with "Strategist" next. From 8000 on
    // there is no next level, and its two fields become null.
    while (std::next(level) != levels.end() && std::next(level)->minScore <= score)
        ++level;
    const auto next = std::next(level);
    profile["level"] = level->number;
    profile["levelName"] = level->name;
    profile["currentLevelMinScore"] = level->minScore;
    profile["nextLevelName"] = next == levels.end() ? json(nullptr) : json(next->name);
    profile["nextLevelScore"] = next == levels.end() ? json(nullptr) : json(next->minScore);
}

std::string dollarsOf(int coins, int coinsPerDollar)
{
    // Multiplying before dividing keeps the cents: 250 coins at 100 to the dollar are 250 cents.
    // The lower bound of 1 avoids a division by zero.
    return DemoWire::moneyText(Cents(coins) * 100 / std::max(coinsPerDollar, 1));
}

bool isDaily(const json &challenge)
{
    return challenge.value("isDaily", false);
}

} // namespace

// m_dailyDay reads m_today and m_lastCheckIn reads m_dailyDay, so the class must declare them in
// that order. Starting with a check-in yesterday keeps the profile's streak alive on the first
// day, and a check-in that day extends it.
DemoGame::DemoGame(Start start, std::shared_ptr<const DemoToday> today)
    : m_today(std::move(today))
    , m_profile(std::move(start.profile))
    , m_perks(std::move(start.perks))
    , m_available(std::move(start.available))
    , m_active(std::move(start.active))
    , m_dailyStart(json::array())
    , m_dailyDay(m_today->day())
    , m_charities(std::move(start.charities))
    , m_donations(std::move(start.donations))
    , m_trivia(std::move(start.trivia))
    , m_lastCheckIn(m_dailyDay - days(1))
{
    // From here on m_owned decides what the user has. A perk marked as owned without an expiry
    // text is not taken over. Expiries keep their named days and are placed when read.
    for (const auto &perk : m_perks) {
        if (perk.value("isOwned", false) && perk.value("expiresAt", json()).is_string())
            m_owned[perk.at("id")] = perk.at("expiresAt");
    }
    // Copied before the user can make progress, as the state each new day's challenges return to.
    for (const auto &challenge : m_active) {
        if (isDaily(challenge))
            m_dailyStart.push_back(challenge);
    }
    placeLevel(m_profile);
}

// These moments are compared with others as text, which gives the order in time only while both
// are written in the same fixed-width form.
std::string DemoGame::moment(seconds after) const
{
    return DemoWire::momentText(m_today->now() + after);
}

json DemoGame::dated(json value) const
{
    return DemoData::placeDays(std::move(value), m_today->day(), m_today->zone());
}

// Counts from the first day, where dated counts from the current one. Two days into the run,
// "{{today+3}}" is one day ahead here and still three days ahead with dated.
json DemoGame::lived(json value) const
{
    return DemoData::placeDays(std::move(value), m_today->firstDay(), m_today->zone());
}

void DemoGame::renewDailyChallenges()
{
    // A challenge under way keeps the days it was first told with: its countdown falls by one
    // each day, and it ends. The daily ones are each day's.
    const auto now = moment();
    for (auto &challenge : m_active) {
        if (isDaily(challenge))
            continue;
        // Stores the written-out days, so a later pass finds no names left to place. It also makes
        // the expiry comparable with the current moment.
        challenge = lived(std::move(challenge));
        // Only an active challenge can expire, so a completed one keeps its status after its last
        // day.
        const auto expiry = challenge.value("expiresAt", json());
        if (challenge.value("status", "") == "active" && expiry.is_string()
            && expiry.get<std::string>() < now)
            challenge["status"] = "expired";
    }
    const auto day = m_today->day();
    if (day == m_dailyDay)
        return;
    m_dailyDay = day;
    // The new day's list is the untouched daily challenges followed by the others. A daily
    // challenge joined through enroll is not among the starting ones, so it drops out and can be
    // joined again.
    json renewed = m_dailyStart;
    for (auto &challenge : m_active) {
        if (!isDaily(challenge))
            renewed.push_back(std::move(challenge));
    }
    m_active = std::move(renewed);
}

json DemoGame::profile() const
{
    const std::lock_guard lock(m_mutex);
    auto profile = lived(m_profile);
    json entitlements = json::array();
    const auto now = moment();
    // Entitlements are worked out for each answer and not stored, so a perk drops out by itself
    // once its expiry passes.
    for (const auto &[perk, expiry] : m_owned) {
        if (lived(expiry).get<std::string>() > now)
            entitlements.push_back(perk);
    }
    profile["entitlements"] = entitlements;
    profile["levelChanged"] = m_levelChanged;
    // Shows a broken streak without storing it. After a check-in on Monday the streak still stands
    // on Tuesday, and on Wednesday, two days later, it reads 0.
    if (m_today->day() - m_lastCheckIn > days(1))
        profile["streakDays"] = 0;
    return profile;
}

Answer DemoGame::profileAnswer()
{
    // The answer is built before the flag is cleared, since it has to carry the flag. profile()
    // takes the mutex itself, so it is called before the lock below.
    auto answer = Answer::json(profile());
    // The service tells of a new level once.
    const std::lock_guard lock(m_mutex);
    m_levelChanged = false;
    return answer;
}

// A running boost doubles the XP but not the coins. With a score of 980, 30 boosted XP make 1040,
// which passes 1000 and moves the user from level 3 to 4.
void DemoGame::award(int xp, int coins)
{
    const auto boost = lived(m_profile.value("xpBoostExpiresAt", json()));
    const bool boosted = boost.is_string() && boost.get<std::string>() > moment();
    // Read before placeLevel overwrites it. A jump over several levels counts as one change: from
    // 240 to 540 the user goes from level 1 to 3 and gets one bonus and one badge, that of level
    // 3.
    const int levelBefore = m_profile.at("level").get<int>();
    m_profile["score"] = m_profile.at("score").get<int>() + xp * (boosted ? xpBoostMultiplier : 1);
    m_profile["coins"] = m_profile.at("coins").get<int>() + coins;
    placeLevel(m_profile);
    const int level = m_profile.at("level").get<int>();
    if (level == levelBefore)
        return;
    // A new level brings its coin bonus and its milestone badge, and is told once.
    m_levelChanged = true;
    m_profile["coins"] = m_profile.at("coins").get<int>() + levelBonusCoins;
    const auto name = m_profile.at("levelName").get<std::string>();
    // The day is written out as a date, so lived finds nothing to place in it later.
    m_profile["badges"].push_back({{"id", "level-" + std::to_string(level)},
                                   {"name", name},
                                   {"description", "Reached level " + std::to_string(level) + "."},
                                   {"category", "milestone"},
                                   {"iconName", "star.fill"},
                                   {"isEarned", true},
                                   {"earnedAt", DemoWire::dayText(m_today->day())}});
}

// A streak of 6 becomes 7 when the last check-in was exactly yesterday, and otherwise starts at 1.
// A second call on the same day would therefore reset it, which complete avoids by calling this
// only for a challenge not yet completed.
void DemoGame::checkIn()
{
    const auto today = m_today->day();
    const int streak
            = today - m_lastCheckIn == days(1) ? m_profile.at("streakDays").get<int>() + 1 : 1;
    m_lastCheckIn = today;
    m_profile["streakDays"] = streak;
    m_profile["longestStreak"] = std::max(streak, m_profile.value("longestStreak", 0));
}

// The entry for callers that do not hold the mutex. Code already under it calls award directly.
void DemoGame::reward(int xp, int coins)
{
    const std::lock_guard lock(m_mutex);
    award(xp, coins);
}

// Returns the refusal, or nothing when the coins were taken. Spending the whole balance is
// allowed. The amount must not be negative, as that would raise the balance; spendCoins and donate
// check this for amounts from a request.
std::optional<Answer> DemoGame::spend(int coins)
{
    const int balance = m_profile.at("coins").get<int>();
    if (coins > balance)
        return gameRefusal(402, "Not enough coins.");
    m_profile["coins"] = balance - coins;
    return std::nullopt;
}

std::optional<int> DemoGame::charge(int coins)
{
    const std::lock_guard lock(m_mutex);
    // The meaning turns round here: a value from spend is a refusal, while a value from charge is
    // the balance left after paying.
    if (spend(coins))
        return std::nullopt;
    return m_profile.at("coins").get<int>();
}

Answer DemoGame::spendCoins(const RecordedRequest &request)
{
    const auto body = gameBodyOf(request);
    // The tests depend on their order, as at() and get<int>() need the amount to be present and a
    // whole number. An amount such as 2.5 is refused.
    if (!body.is_object() || !body.value("amount", json()).is_number_integer()
        || body.at("amount").get<int>() < 1 || !body.value("reason", json()).is_string())
        return gameRefusal(400, "amount (a whole number above 0) and reason (text) are required.");
    const std::lock_guard lock(m_mutex);
    if (auto refused = spend(body.at("amount").get<int>()))
        return *refused;
    return Answer::json({{"coins", m_profile.at("coins")}});
}

Answer DemoGame::saveStreak()
{
    const std::lock_guard lock(m_mutex);
    if (auto refused = spend(streakShieldCost))
        return *refused;
    return Answer::json({{"streakDays", m_profile.at("streakDays")}, {"saved", true}});
}

Answer DemoGame::activateXpBoost()
{
    const std::lock_guard lock(m_mutex);
    if (auto refused = spend(xpBoostCost))
        return *refused;
    // Counted from now, so a second boost bought during the first replaces its end and does not
    // add 24 hours to it.
    const auto expiry = moment(xpBoostLength);
    m_profile["xpBoostExpiresAt"] = expiry;
    return Answer::json(
            {{"active", true}, {"multiplier", xpBoostMultiplier}, {"expiresAt", expiry}});
}

// Overwrites the ownership written in the perk's document with what m_owned says. An expired perk
// reads as not owned, with a null expiry, exactly like one never bought.
json DemoGame::perkWithState(const json &perk) const
{
    auto stated = lived(perk);
    const auto owned = m_owned.find(perk.at("id").get<std::string>());
    const auto expiry = owned == m_owned.end() ? json() : lived(owned->second);
    const bool current = expiry.is_string() && expiry.get<std::string>() > moment();
    stated["isOwned"] = current;
    stated["expiresAt"] = current ? expiry : json(nullptr);
    return stated;
}

Answer DemoGame::perks() const
{
    const std::lock_guard lock(m_mutex);
    json listed = json::array();
    for (const auto &perk : m_perks)
        listed.push_back(perkWithState(perk));
    return Answer::json(listed);
}

Answer DemoGame::myPerks() const
{
    const std::lock_guard lock(m_mutex);
    json listed = json::array();
    for (const auto &perk : m_perks) {
        if (auto stated = perkWithState(perk); stated.at("isOwned") == true)
            listed.push_back(std::move(stated));
    }
    return Answer::json(listed);
}

Answer DemoGame::purchase(const RecordedRequest &request)
{
    const auto body = gameBodyOf(request);
    if (!body.is_object() || !body.value("perkId", json()).is_string())
        return gameRefusal(400, "perkId is required.");
    const std::lock_guard lock(m_mutex);
    const auto id = body.at("perkId").get<std::string>();
    const auto perk
            = std::ranges::find_if(m_perks, [&](const json &each) { return each.at("id") == id; });
    if (perk == m_perks.end())
        return gameRefusal(404, "No such perk.");
    // A perk whose time has run out passes this test and can be bought again. All refusals, the
    // missing coins last, come before any change, so a refused purchase leaves the state as it
    // was.
    if (perkWithState(*perk).at("isOwned") == true)
        return gameRefusal(409, "You already have this perk.");
    if (auto refused = spend(perk->at("costCoins").get<int>()))
        return *refused;
    const auto expiry = moment(days(perk->at("durationDays").get<int>()));
    m_owned[id] = expiry;
    if (id == xpBoostPerk)
        m_profile["xpBoostExpiresAt"] = expiry;
    return Answer::json(perkWithState(*perk));
}

Answer DemoGame::donate(const RecordedRequest &request)
{
    const auto body = gameBodyOf(request);
    if (!body.is_object() || !body.value("charityId", json()).is_string()
        || !body.value("coins", json()).is_number_integer() || body.at("coins").get<int>() < 1)
        return gameRefusal(400,
                           "charityId (text) and coins (a whole number above 0) are required.");
    const std::lock_guard lock(m_mutex);
    const auto charity = std::ranges::find_if(
            m_charities, [&](const json &each) { return each.at("id") == body.at("charityId"); });
    if (charity == m_charities.end())
        return gameRefusal(404, "No such charity.");
    const auto name = charity->at("name").get<std::string>();
    // Tested before the coins are spent, so a paused charity costs the user nothing.
    if (charity->at("id") == pausedCharity)
        return gameRefusal(409,
                           name
                                   + inLanguage(demoLanguageOf(request),
                                                " is not taking donations this month. Try "
                                                "another charity.",
                                                " no recibe donaciones este mes. Elige otra "
                                                "organización benéfica."));
    const int coins = body.at("coins").get<int>();
    if (auto refused = spend(coins))
        return *refused;
    const auto dollars = dollarsOf(coins, charity->at("coinsPerDollar").get<int>());
    const json donation {{"id", "donation-made-" + std::to_string(++m_lastId)},
                         {"charityName", name},
                         {"coinsSpent", coins},
                         {"dollarAmount", dollars},
                         {"createdAt", moment()}};
    auto &results = m_donations["results"];
    // Put at the front, so the latest donation made here is listed first.
    results.insert(results.begin(), donation);
    // Adds in cents rather than in fractions of a dollar. A total that is missing, or is not
    // readable as money, counts as 0, so the first donation becomes the total.
    const auto add = [&](json &total) {
        const auto before = total.is_string() ? DemoWire::centsOf(total.get<std::string>()) : 0;
        total = DemoWire::moneyText(before.value_or(0) + DemoWire::centsOf(dollars).value_or(0));
    };
    add(m_donations["totalDonated"]);
    // Changes the stored charity, so the charities route shows the new total from the next request
    // on.
    add((*charity)["totalContributed"]);
    return Answer::json(donation, 201);
}

Answer DemoGame::donationHistory() const
{
    const std::lock_guard lock(m_mutex);
    // Donations from the documents stay on days counted from the first one. Those made while
    // running hold written moments, which lived does not alter.
    return Answer::json(lived(m_donations));
}

// The pointer leads into m_active. Renewing or adding challenges can invalidate it, so handlers
// renew before they ask for it.
json *DemoGame::activeChallenge(const std::string &slug)
{
    const auto found = std::ranges::find_if(
            m_active, [&](const json &challenge) { return challenge.at("challengeSlug") == slug; });
    return found == m_active.end() ? nullptr : &*found;
}

Answer DemoGame::available()
{
    const std::lock_guard lock(m_mutex);
    renewDailyChallenges();
    json listed = dated(m_available);
    for (auto &definition : listed) {
        // A definition's "id" is matched with the "challengeSlug" of the active ones. Their status
        // does not matter, so a completed or expired challenge still counts as enrolled.
        definition["isEnrolled"] = std::ranges::any_of(m_active, [&](const json &challenge) {
            return challenge.at("challengeSlug") == definition.at("id");
        });
    }
    return Answer::json(listed);
}

Answer DemoGame::active()
{
    const std::lock_guard lock(m_mutex);
    renewDailyChallenges();
    // After the renewal the ongoing challenges have their days written out, so dated affects just
    // the daily ones, whose names count from the current day.
    return Answer::json(dated(m_active));
}

Answer DemoGame::enroll(const RecordedRequest &request)
{
    const auto &slug = request.pathParameters.at("slug");
    const std::lock_guard lock(m_mutex);
    // Without this, a daily challenge joined yesterday would still be in the list and the request
    // would be refused with 409.
    renewDailyChallenges();
    const auto definition = std::ranges::find_if(
            m_available, [&](const json &each) { return each.at("id") == slug; });
    if (definition == m_available.end())
        return gameRefusal(404, "No such challenge.");
    if (activeChallenge(slug))
        return gameRefusal(409, "You have already joined this challenge.");
    // A length of 7, also the default, means the challenge joined today ends at 23:59:59 on the
    // seventh day after today.
    const auto length = days(definition->value("durationDays", 7));
    json challenge {{"id", "user-challenge-" + slug},
                    {"challengeName", definition->at("name")},
                    {"challengeDescription", definition->at("description")},
                    {"challengeType", definition->at("challengeType")},
                    {"challengeSlug", slug},
                    {"progress", "0"},
                    {"targetValue", definition->value("targetValue", json("1"))},
                    {"status", "active"},
                    {"enrolledAt", moment()},
                    // At the end of its last day on the user's clock.
                    {"expiresAt",
                     DemoWire::momentText(m_today->zone().momentOf(
                             m_today->day() + length, hours(23) + minutes(59) + seconds(59)))},
                    {"xpReward", definition->at("xpReward")},
                    {"coinReward", definition->at("coinReward")},
                    {"isDaily", definition->value("isDaily", false)}};
    // Optional fields are left out when the definition lacks them or holds null, so the challenge
    // does not carry empty keys.
    for (const auto *key : {"icon", "actionLabel", "interaction", "destination"}) {
        if (definition->contains(key) && !definition->at(key).is_null())
            challenge[key] = definition->at(key);
    }
    m_active.push_back(challenge);
    return Answer::json(challenge, 201);
}

Answer DemoGame::complete(const RecordedRequest &request)
{
    const std::lock_guard lock(m_mutex);
    renewDailyChallenges();
    auto *challenge = activeChallenge(request.pathParameters.at("slug"));
    if (!challenge)
        return gameRefusal(404, "You have not joined this challenge.");
    // Completing again answers with the same challenge but pays nothing more and does not touch
    // the streak. The pointer stays valid through checkIn and award, as neither changes m_active.
    if ((*challenge)["status"] != "completed") {
        (*challenge)["status"] = "completed";
        (*challenge)["progress"] = (*challenge)["targetValue"];
        if (challenge->at("challengeSlug") == checkInSlug)
            checkIn();
        award(challenge->at("xpReward").get<int>(), challenge->at("coinReward").get<int>());
    }
    return Answer::json(dated(*challenge));
}

Answer DemoGame::answerTrivia(const RecordedRequest &request)
{
    const auto body = gameBodyOf(request);
    if (!body.is_object() || !body.value("answerIndex", json()).is_number_integer()
        || !body.value("questionId", json()).is_string())
        return gameRefusal(400, "questionId and answerIndex are required.");
    const std::lock_guard lock(m_mutex);
    renewDailyChallenges();
    // The index picks a fixed outcome whatever the question is: 0 is right and completes the
    // trivia challenge, 1 is right for two coins, 2 is wrong, and others answer 503.
    switch (body.at("answerIndex").get<int>()) {
    case 0: {
        auto *challenge = activeChallenge(triviaSlug);
        if (!challenge)
            return Answer::json({{"correct", true}, {"coinsEarned", 0}});
        const int coins = challenge->at("coinReward").get<int>();
        // The reward is paid on the first right answer. Later ones report the same coinsEarned
        // without adding to the balance.
        if ((*challenge)["status"] != "completed") {
            (*challenge)["status"] = "completed";
            (*challenge)["progress"] = (*challenge)["targetValue"];
            award(challenge->at("xpReward").get<int>(), coins);
        }
        return Answer::json(
                {{"correct", true}, {"coinsEarned", coins}, {"challenge", dated(*challenge)}});
    }
    case 1:
        // No XP is given, so this cannot change the level, and the trivia challenge stays open.
        award(0, 2);
        return Answer::json({{"correct", true}, {"coinsEarned", 2}});
    case 2:
        return Answer::json({{"correct", false}});
    default:
        return gameRefusal(503, "Trivia is unavailable right now.");
    }
}

void DemoGame::addRoutes(RouteTable &routes, std::shared_ptr<DemoGame> game)
{
    // Wraps a member function or lambda as a route handler. The compile-time test passes the
    // request to those that take one and calls the others with the game alone. Each handler holds
    // the shared pointer, which keeps the game alive as long as its routes.
    const auto add = [&](const char *method, const char *pattern, auto act) {
        routes.add(method, pattern, [game, act](const RecordedRequest &request) {
            if constexpr (std::is_invocable_v<decltype(act), DemoGame &, const RecordedRequest &>)
                return act(*game, request);
            else
                return act(*game);
        });
    };
    add("GET", "user/gamification/", std::mem_fn(&DemoGame::profileAnswer));
    add("POST", "user/gamification/spend-coins/", std::mem_fn(&DemoGame::spendCoins));
    add("POST", "user/gamification/save-streak/", std::mem_fn(&DemoGame::saveStreak));
    add("POST", "user/gamification/xp-boost/", std::mem_fn(&DemoGame::activateXpBoost));
    add("GET", "user/marketplace/perks/", std::mem_fn(&DemoGame::perks));
    add("GET", "user/marketplace/my-perks/", std::mem_fn(&DemoGame::myPerks));
    add("POST", "user/marketplace/purchase/", std::mem_fn(&DemoGame::purchase));
    // dated does not lock, so this lambda takes the mutex itself, as a donation may be changing
    // the totals at the same time.
    add("GET", "user/charities/", [](DemoGame &self) {
        const std::lock_guard lock(self.m_mutex);
        return Answer::json(self.dated(self.m_charities));
    });
    add("POST", "user/donations/", std::mem_fn(&DemoGame::donate));
    add("GET", "user/donations/history/", std::mem_fn(&DemoGame::donationHistory));
    add("GET", "user/challenges/available/", std::mem_fn(&DemoGame::available));
    add("GET", "user/challenges/active/", std::mem_fn(&DemoGame::active));
    add("POST", "user/challenges/{slug}/enroll/", std::mem_fn(&DemoGame::enroll));
    add("POST", "user/challenges/{slug}/complete/", std::mem_fn(&DemoGame::complete));
    add("GET", "user/challenges/trivia/today/", [](DemoGame &self) {
        const std::lock_guard lock(self.m_mutex);
        return Answer::json(self.dated(self.m_trivia));
    });
    add("POST", "user/challenges/trivia/answer/", std::mem_fn(&DemoGame::answerTrivia));
}

} // namespace Fake

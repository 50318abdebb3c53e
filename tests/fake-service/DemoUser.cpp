#include "DemoUser.h"

#include "DemoBudgets.h"
#include "DemoFreshAccounts.h"
#include "DemoFriendGroups.h"
#include "DemoGame.h"
#include "DemoGoals.h"
#include "DemoHandoff.h"
#include "DemoInbox.h"
#include "DemoInsights.h"
#include "DemoLanguage.h"
#include "DemoNotificationPreferences.h"
#include "DemoNotifications.h"
#include "DemoPeriodOverview.h"
#include "DemoProfile.h"
#include "DemoRecords.h"
#include "DemoRecurringChanges.h"
#include "DemoSharedBudgets.h"
#include "DemoTagChanges.h"
#include "DemoTags.h"
#include "DemoTax.h"
#include "DemoWire.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <utility>
#include <vector>

namespace Fake::DemoUser {

namespace {

using namespace std::chrono;
using nlohmann::json;
using Role = DemoLedger::AccountRole;

// The base of the fake that scripts/run starts.
constexpr auto localBaseUrl = "http://127.0.0.1:8000/";

// The sign-in answers that carry the signed-in user.
constexpr std::array signInPaths {"auth/login/", "auth/login/verify/", "auth/external/apple/",
                                  "auth/external/apple/app-code/", "auth/passkeys/authenticate/"};

constexpr int widgetRefreshSeconds = 1800;
constexpr int widgetBillDays = 14;
// XP (and for a budget as many coins) for setting up a budget or a goal.
constexpr int firstBudgetReward = 25;
constexpr int budgetReward = 10;
constexpr int goalXp = 25;
// What one answer of the assistant costs.
constexpr int assistantCoins = 5;
// The goal the savings quest steps towards.
constexpr auto questGoal = "goal-5c08";

// The documents the demo user's world starts from.
constexpr std::array worldDocuments {"notifications-cdr-disclosure.json",
                                     "user-budgets.json",
                                     "user-goals.json",
                                     "user-gamification-profile.json",
                                     "user-marketplace-perks.json",
                                     "user-challenges-available.json",
                                     "user-challenges-active.json",
                                     "user-charities.json",
                                     "user-donations-history.json",
                                     "user-trivia-today.json",
                                     "notifications-page.json",
                                     "user-friend-groups.json",
                                     "notifications-preferences.json",
                                     "auth-widget-token.json",
                                     "user-onboarding-goals.json",
                                     "user-gamification-current-quest.json"};

// Drawing a year takes a moment and a fake service is made for every test, so the years drawn
// of a day are kept for the whole process (with the size of history asked for: 0 for the
// ordinary year, in the user's zone, and lived on from the day the world was first drawn to). A
// service is given the year drawn up to its moment `now`, or a kept one that holds just the same:
// services whose clocks read other moments of the day (one test's clock early in the day, another's
// later) each have the year of their own moment, whichever of them asked first, with nothing in its
// future and nothing of its past missing. A day keeps one year for each stretch between two of its
// transactions that a service asked in.
std::shared_ptr<const DemoLedger> yearUntil(sys_days day, std::size_t transactions,
                                            const DemoZone &zone, sys_seconds now,
                                            sys_days firstLived)
{
    static std::mutex mutex;
    static std::vector<std::shared_ptr<const DemoLedger>> drawn;
    static std::size_t drawnSize = 0;
    static DemoZone drawnZone;
    const std::lock_guard lock(mutex);
    if (!drawn.empty()
        && (drawn.front()->lastDay() != day || drawn.front()->firstLived() != firstLived
            || drawnSize != transactions || !(drawnZone == zone)))
        drawn.clear();
    const auto kept = std::ranges::find_if(
            drawn, [now](const auto &year) { return year->holdsWhatIsDrawnUpTo(now); });
    if (kept != drawn.end())
        return *kept;
    drawnSize = transactions;
    drawnZone = zone;
    return drawn.emplace_back(
            std::make_shared<const DemoLedger>(day, transactions, now, zone, firstLived));
}

// The year one service shows: the one of the moment it first asked on the user's day, kept as that
// day goes on, so that what a test reads stays as it was while the test runs. A later day lives on
// from the world's first (DemoToday::firstDay): the days the service has shown are never drawn
// again, and what the user changed on them (by transaction id) stays where it was. Safe to use from
// any thread.
class YearOfTheDay
{
public:
    std::shared_ptr<const DemoLedger> of(const DemoToday &today, std::size_t transactions)
    {
        const auto day = today.day();
        const auto zone = today.zone();
        const std::lock_guard lock(m_mutex);
        if (!m_year || m_year->lastDay() != day || !(m_zone == zone)) {
            m_year = yearUntil(day, transactions, zone, today.now(), today.firstDay());
            m_zone = zone;
        }
        return m_year;
    }

private:
    std::mutex m_mutex;
    std::shared_ptr<const DemoLedger> m_year;
    DemoZone m_zone;
};

Answer worldRefusal(const std::string &detail)
{
    return Answer::json({{"detail", detail}}, 400);
}

Answer worldNotFound()
{
    return Answer::json({{"detail", "Not found."}}, 404);
}

// A request without a body changes nothing; a body that is not JSON is no object.
json worldChanges(const RecordedRequest &request)
{
    return request.body.empty() ? json::object() : json::parse(request.body, nullptr, false);
}

// The categories the user moved transactions to, by transaction id, and the merchants whose
// transactions always go to a category.
class Recategorisations
{
public:
    void move(const std::string &transactionId, const std::string &category)
    {
        const std::lock_guard lock(m_mutex);
        m_transactions[transactionId] = category;
        ++m_version;
    }

    void moveMerchant(const std::string &merchant, const std::string &category)
    {
        const std::lock_guard lock(m_mutex);
        m_merchants[merchant] = category;
        ++m_version;
    }

    unsigned long version() const
    {
        const std::lock_guard lock(m_mutex);
        return m_version;
    }

    // The bank's own category stays as the original; an empty category gives it back.
    void applyTo(DemoLedger::Transaction &transaction) const
    {
        const std::lock_guard lock(m_mutex);
        const auto byTransaction = m_transactions.find(transaction.id);
        const auto byMerchant = m_merchants.find(transaction.merchant);
        const std::string *moved = byTransaction != m_transactions.end() ? &byTransaction->second
                : byMerchant != m_merchants.end() && !transaction.merchant.empty()
                ? &byMerchant->second
                : nullptr;
        if (!moved)
            return;
        const auto bankCategory = transaction.originalCategory.empty()
                ? transaction.category
                : transaction.originalCategory;
        transaction.category = moved->empty() ? bankCategory : *moved;
        transaction.originalCategory
                = transaction.category == bankCategory ? std::string() : bankCategory;
    }

private:
    mutable std::mutex m_mutex;
    std::map<std::string, std::string> m_transactions;
    std::map<std::string, std::string> m_merchants;
    unsigned long m_version = 0;
};

// The year with the user's categories, tags and shared-budget links as they are now, copied anew
// only after one of them changed.
class EditedYear
{
public:
    EditedYear(DemoYear drawn, std::shared_ptr<DemoTagChanges> tags,
               std::shared_ptr<DemoSharedBudgets> budgets,
               std::shared_ptr<Recategorisations> categories)
        : m_drawn(std::move(drawn))
        , m_tags(std::move(tags))
        , m_budgets(std::move(budgets))
        , m_categories(std::move(categories))
    { }

    std::shared_ptr<const DemoLedger> current()
    {
        const auto base = m_drawn();
        const std::array versions {m_tags->version(), m_budgets->linkVersion(),
                                   m_categories->version()};
        const std::lock_guard lock(m_mutex);
        if (m_copy && m_base == base && m_versions == versions)
            return m_copy;
        auto copy = std::make_shared<DemoLedger>(*base);
        m_tags->applyTo(*copy);
        const auto links = m_budgets->ownLinks();
        copy->edit([&](DemoLedger::Transaction &transaction) {
            const auto linked = links.find(transaction.id);
            transaction.sharedBudgetId = linked == links.end() ? std::string() : linked->second;
            m_categories->applyTo(transaction);
        });
        m_base = base;
        m_versions = versions;
        m_copy = std::move(copy);
        return m_copy;
    }

private:
    const DemoYear m_drawn;
    const std::shared_ptr<DemoTagChanges> m_tags;
    const std::shared_ptr<DemoSharedBudgets> m_budgets;
    const std::shared_ptr<Recategorisations> m_categories;
    std::mutex m_mutex;
    std::shared_ptr<const DemoLedger> m_base;
    std::array<unsigned long, 3> m_versions {};
    std::shared_ptr<const DemoLedger> m_copy;
};

// The safe-to-spend settings the user saved last, which every later figure uses; shared by the
// service's threads.
class SavedSafeToSpendSettings
{
public:
    DemoInsights::SafeToSpendSettings get() const
    {
        const std::lock_guard lock(m_mutex);
        return m_settings;
    }
    void set(const DemoInsights::SafeToSpendSettings &settings)
    {
        const std::lock_guard lock(m_mutex);
        m_settings = settings;
    }

private:
    mutable std::mutex m_mutex;
    DemoInsights::SafeToSpendSettings m_settings;
};

// When the user last had each bank connection synced; the others keep the ledger's time.
class ConnectionSyncs
{
public:
    explicit ConnectionSyncs(std::shared_ptr<const DemoToday> today)
        : m_today(std::move(today))
    { }

    void sync(const std::string &id)
    {
        const std::lock_guard lock(m_mutex);
        m_synced[id] = m_today->now();
    }
    json applied(json page) const
    {
        const std::lock_guard lock(m_mutex);
        for (auto &connection : page["results"]) {
            const auto found = m_synced.find(connection.at("id").get<std::string>());
            if (found != m_synced.end())
                connection["lastSyncedAt"] = DemoWire::momentText(found->second);
        }
        return page;
    }

private:
    const std::shared_ptr<const DemoToday> m_today;
    mutable std::mutex m_mutex;
    std::map<std::string, sys_seconds> m_synced;
};

// Everything one user has and has done.
struct World
{
    std::shared_ptr<const DemoToday> today;
    // False for one who starts afresh until a bank is connected.
    std::function<bool()> hasBank;
    std::shared_ptr<DemoTagChanges> tags;
    std::shared_ptr<DemoSharedBudgets> sharedBudgets;
    std::shared_ptr<Recategorisations> categories = std::make_shared<Recategorisations>();
    std::shared_ptr<EditedYear> year;
    std::shared_ptr<SavedSafeToSpendSettings> safeToSpend
            = std::make_shared<SavedSafeToSpendSettings>();
    std::shared_ptr<DemoHandoff> handoff;
    std::shared_ptr<DemoRecurringChanges> recurring = std::make_shared<DemoRecurringChanges>();
    std::shared_ptr<ConnectionSyncs> syncs;
    // The rest start from the data directory's documents, when it has them.
    std::shared_ptr<DemoProfile> profile;
    std::shared_ptr<DemoBudgets> budgets;
    std::shared_ptr<DemoGoals> goals;
    // The savings quest, as user/gamification/current-quest/ answers it.
    json quest;
    std::shared_ptr<DemoGame> game;
    std::shared_ptr<DemoInbox> inbox;
    std::shared_ptr<DemoFriendGroups> friendGroups;
    std::shared_ptr<DemoNotificationPreferences> notificationPreferences;
    // The widget token as auth/widget-token/ issues it.
    json widgetToken;

    DemoYear editedYear() const
    {
        return [year = this->year] {
            return year->current();
        };
    }
    std::vector<DemoBudgets::Budget> budgetList() const
    {
        return budgets ? budgets->budgets() : std::vector<DemoBudgets::Budget>();
    }
};

// Whose world it is: the demo user's, or that of a user who starts afresh.
struct Who
{
    json profile;
    bool afresh = false;
    // What tells the widget token from the demo user's; none for hers.
    std::string widgetTag;

    static Who demo() { return {DemoRecords::profile()}; }
    static Who freshAccount(const DemoFreshAccounts::Account &account)
    {
        return {account.profile, true, account.widgetTag};
    }
    std::string fullName() const
    {
        return profile.at("firstName").get<std::string>() + " "
                + profile.at("lastName").get<std::string>();
    }
};

std::shared_ptr<World> bankingWorld(const Who &who, const std::shared_ptr<const DemoToday> &today,
                                    std::size_t transactions, std::function<bool()> hasBank)
{
    auto world = std::make_shared<World>();
    world->today = today;
    world->hasBank = std::move(hasBank);
    // The year of the user's today, whenever it is asked for: a new day draws a new year. Until a
    // bank is connected, the service has no ledger to work anything out from.
    const DemoYear year = [today, transactions, hasBank = world->hasBank,
                           drawn = std::make_shared<YearOfTheDay>()] {
        return hasBank() ? drawn->of(*today, transactions)
                         : std::make_shared<const DemoLedger>(
                                 DemoLedger::withoutBank(today->day(), today->zone()));
    };
    world->tags = std::make_shared<DemoTagChanges>(year, today);
    world->sharedBudgets = std::make_shared<DemoSharedBudgets>(
            year, who.fullName(),
            who.afresh ? DemoSharedBudgets::Start::afresh : DemoSharedBudgets::Start::demo);
    world->year = std::make_shared<EditedYear>(year, world->tags, world->sharedBudgets,
                                               world->categories);
    world->handoff = std::make_shared<DemoHandoff>(today);
    world->syncs = std::make_shared<ConnectionSyncs>(today);
    return world;
}

// A game profile as a new user's: no XP, coins, badges earned or perks.
json freshGameProfile(json profile)
{
    profile["score"] = 0;
    profile["coins"] = 0;
    profile["streakDays"] = 1;
    profile["longestStreak"] = 1;
    profile["xpBoostExpiresAt"] = nullptr;
    profile["entitlements"] = json::array();
    for (auto &badge : profile["badges"]) {
        badge["isEarned"] = false;
        badge["earnedAt"] = nullptr;
    }
    return profile;
}

json perksNotOwned(json perks)
{
    for (auto &perk : perks) {
        perk["isOwned"] = false;
        perk["expiresAt"] = nullptr;
    }
    return perks;
}

json dailyChallenges(const json &active)
{
    json daily = json::array();
    for (const auto &challenge : active) {
        if (challenge.value("isDaily", false))
            daily.push_back(challenge);
    }
    return daily;
}

// A larger household's budgets are as much larger as its spending.
json householdBudgets(json budgets, int household)
{
    for (auto &budget : budgets) {
        const auto amount = DemoWire::centsOf(budget.at("amount").get<std::string>()).value();
        budget["amount"] = DemoWire::moneyText(amount * household);
    }
    return budgets;
}

// The documents keep the days they name: what is made from them answers them from the user's today.
void furnish(World &world, const Who &who, const DemoData &demo)
{
    const auto document = [&demo](const char *name) {
        return demo.document(name);
    };
    const auto editedYear = world.editedYear();
    const bool afresh = who.afresh;
    auto onboardingGoals = document("user-onboarding-goals.json");
    if (afresh)
        onboardingGoals["selected"] = json::array();
    world.profile = std::make_shared<DemoProfile>(who.profile, std::move(onboardingGoals),
                                                  document("notifications-cdr-disclosure.json"));
    world.budgets = std::make_shared<DemoBudgets>(
            editedYear,
            afresh ? json::array()
                   : householdBudgets(document("user-budgets.json"),
                                      world.year->current()->household()));
    world.goals = std::make_shared<DemoGoals>(
            editedYear, afresh ? json::array() : document("user-goals.json").at("results"));
    world.quest = document("user-gamification-current-quest.json");
    DemoGame::Start game {.profile = document("user-gamification-profile.json"),
                          .perks = document("user-marketplace-perks.json"),
                          .available = document("user-challenges-available.json"),
                          .active = document("user-challenges-active.json"),
                          .charities = document("user-charities.json"),
                          .donations = document("user-donations-history.json"),
                          .trivia = document("user-trivia-today.json")};
    if (afresh) {
        game.profile = freshGameProfile(std::move(game.profile));
        game.perks = perksNotOwned(std::move(game.perks));
        game.active = dailyChallenges(game.active);
        game.donations = {{"totalDonated", "0.00"}, {"results", json::array()}};
    }
    world.game = std::make_shared<DemoGame>(std::move(game), world.today);
    const auto welcome = json::array({{{"id", "ntf_welcome"},
                                       {"title", "Welcome to Orvanta"},
                                       {"body",
                                        "Connect your bank to see all your money in one "
                                        "place."},
                                       {"notificationType", "welcome"},
                                       {"channel", "in_app"},
                                       {"isRead", false},
                                       {"createdAt", "{{today}}T00:00:00Z"},
                                       {"data", {{"route", "home"}}}}});
    world.inbox = std::make_shared<DemoInbox>(
            [afresh, welcome, editedYear, budgets = world.budgets, today = world.today,
             events = document("notifications-page.json").at("results")](DemoLanguage language) {
                // The events happened once, on the days they were first told on.
                const auto day = today->firstDay();
                const auto zone = today->zone();
                return afresh ? inLanguage(language, DemoData::placeDays(welcome, day, zone))
                              : DemoNotifications::inbox(
                                      *editedYear(), budgets->list(), budgets->history(),
                                      DemoData::placeDays(events, day, zone), language);
            },
            [today = world.today] { return today->day(); });
    std::vector<json> boards;
    for (const auto &name : demo.documentNames()) {
        if (name.starts_with("user-friend-group-board"))
            boards.push_back(demo.document(name));
    }
    world.friendGroups = std::make_shared<DemoFriendGroups>(
            afresh ? json {{"groups", json::array()}, {"maxGroups", 5}}
                   : document("user-friend-groups.json"),
            std::move(boards), world.today, world.profile);
    world.notificationPreferences = std::make_shared<DemoNotificationPreferences>(
            document("notifications-preferences.json"));
    world.widgetToken = document("auth-widget-token.json");
    if (!who.widgetTag.empty())
        world.widgetToken["widgetToken"]
                = world.widgetToken.at("widgetToken").get<std::string>() + "-" + who.widgetTag;
}

Answer safeToSpendWithSettings(const World &world, const RecordedRequest &request)
{
    const auto body = worldChanges(request);
    if (!body.is_object())
        return worldRefusal(inLanguage(demoLanguageOf(request),
                                       "The settings must be a JSON object.",
                                       "La configuración debe ser un objeto JSON."));
    auto settings = world.safeToSpend->get();
    if (body.contains("bufferAmount")) {
        const auto &amount = body.at("bufferAmount");
        const auto cents
                = amount.is_string() ? DemoWire::centsOf(amount.get<std::string>()) : std::nullopt;
        if (!cents)
            return worldRefusal(
                    inLanguage(demoLanguageOf(request),
                               "bufferAmount must be an amount as decimal text, such as \"500\".",
                               "bufferAmount debe ser un monto en texto decimal, como \"500\"."));
        settings.buffer = *cents;
    }
    if (body.contains("includeBudgets")) {
        if (!body.at("includeBudgets").is_boolean())
            return worldRefusal(inLanguage(demoLanguageOf(request),
                                           "includeBudgets must be true or false.",
                                           "includeBudgets debe ser true o false."));
        settings.includeBudgets = body.at("includeBudgets").get<bool>();
    }
    world.safeToSpend->set(settings);
    return Answer::json(DemoInsights::safeToSpend(*world.year->current(), settings,
                                                  world.budgetList(), demoLanguageOf(request)));
}

// PATCH bank/accounts/<id>/ with {"includeInSafeToSpend": flag}.
Answer changedAccountInclusion(const World &world, const RecordedRequest &request)
{
    const auto body = worldChanges(request);
    if (!body.is_object() || !body.contains("includeInSafeToSpend")
        || !body.at("includeInSafeToSpend").is_boolean())
        return worldRefusal("includeInSafeToSpend must be true or false.");
    const auto ledger = world.year->current();
    const auto &id = request.pathParameters.at("id");
    for (const auto role : DemoLedger::accountRoles) {
        if (DemoWire::lowerCase(ledger->account(role).id) != DemoWire::lowerCase(id))
            continue;
        auto settings = world.safeToSpend->get();
        if (body.at("includeInSafeToSpend").get<bool>())
            settings.includedAccounts.insert(role);
        else
            settings.includedAccounts.erase(role);
        world.safeToSpend->set(settings);
        return Answer {204, {}, std::nullopt};
    }
    return worldNotFound();
}

// PATCH bank/transactions/<id>/ with {"category": text or null, "alwaysForMerchant": flag}; the
// move is kept, for the merchant's every transaction when it is to be always.
Answer recategorisedTransaction(const World &world, const RecordedRequest &request)
{
    const auto body = worldChanges(request);
    if (!body.is_object() || !body.contains("category")
        || !(body.at("category").is_string() || body.at("category").is_null()))
        return worldRefusal("category must be a category's name or null.");
    if (!body.contains("alwaysForMerchant") || !body.at("alwaysForMerchant").is_boolean())
        return worldRefusal("alwaysForMerchant must be true or false.");
    const auto &id = request.pathParameters.at("id");
    const auto category = body.at("category").is_null() ? std::string()
                                                        : body.at("category").get<std::string>();
    const auto before = world.year->current();
    const auto &all = before->transactions();
    const auto found = std::ranges::find(all, id, &DemoLedger::Transaction::id);
    if (found == all.end())
        return worldNotFound();
    const bool always = body.at("alwaysForMerchant").get<bool>() && !found->merchant.empty();
    int others = 0;
    if (always) {
        others = int(std::ranges::count_if(all, [&](const DemoLedger::Transaction &other) {
            return other.merchant == found->merchant && other.id != id;
        }));
        world.categories->moveMerchant(found->merchant, category);
    }
    world.categories->move(id, category);
    const auto after = world.year->current();
    const auto moved = std::ranges::find(after->transactions(), id, &DemoLedger::Transaction::id);
    return Answer::json({{"transaction", DemoRecords::transactionJson(*after, *moved)},
                         {"ruleSaved", always},
                         {"otherTransactionsUpdated", others},
                         {"leftSharedBudget", nullptr}});
}

// What the user spent on a category between two days, both included.
Cents spentOn(const DemoLedger &ledger, const std::string &category, sys_days first, sys_days last)
{
    Cents spent = 0;
    for (const auto *transaction :
         DemoRecords::matchingTransactions(ledger,
                                           {{"transaction_type", "debit"},
                                            {"category", category},
                                            {"from_date", DemoWire::dayText(first)},
                                            {"to_date", DemoWire::dayText(last)},
                                            {"exclude_internal_transfers", "true"}}))
        spent -= transaction->amount;
    return spent;
}

// POST assistant/chat/ with {"message": text}: the assistant answers from the user's own
// spending, on the category the question names (groceries when it names none), this month against
// the whole of the last, and each answer costs coins.
Answer assistantReply(const World &world, const RecordedRequest &request)
{
    const auto body = worldChanges(request);
    if (!body.is_object() || !body.value("message", json()).is_string())
        return worldRefusal("message must be the question as text.");
    const auto question = DemoWire::lowerCase(body.at("message").get<std::string>());
    const auto ledger = world.year->current();
    std::string category = "Groceries";
    for (const auto &transaction : ledger->transactions()) {
        if (!transaction.category.empty()
            && question.find(DemoWire::lowerCase(transaction.category)) != std::string::npos) {
            category = transaction.category;
            break;
        }
    }
    const auto balance = world.game->charge(assistantCoins);
    if (!balance)
        return Answer::json({{"detail", "Not enough coins."}}, 402);
    const auto today = ledger->lastDay();
    const year_month_day date(today);
    const sys_days monthStart = date.year() / date.month() / 1;
    const sys_days lastMonthStart = year_month_day(monthStart - days(1)).year()
            / year_month_day(monthStart - days(1)).month() / 1;
    const Cents now = spentOn(*ledger, category, monthStart, today);
    const Cents before = spentOn(*ledger, category, lastMonthStart, monthStart - days(1));
    // To the nearest ten dollars, as a person would say it.
    const Cents difference = (std::abs(now - before) + 5'00) / 10'00 * 10'00;
    std::string comparison = "about the same as last month";
    if (difference > 0)
        comparison = "about " + DemoWire::spokenMoney(difference)
                + (now < before ? " less" : " more") + " than last month";
    const auto reply = "You spent " + DemoWire::spokenMoney(now) + " on "
            + DemoWire::lowerCase(category) + " this month, " + comparison + ".";
    return Answer::json(
            {{"reply", reply}, {"coinsSpent", assistantCoins}, {"coinBalance", *balance}});
}

// The service's setup checklist, as far as the user has got.
json checklist(const World &world)
{
    const bool bank = world.hasBank();
    const std::array steps {
            json {{"id", "connect_bank"},
                  {"title", "Connect your bank"},
                  {"subtitle", "See every account and balance in one place."},
                  {"done", bank},
                  {"ready", true},
                  {"route", "connect"}},
            json {{"id", "set_budget"},
                  {"title", "Set your first budget"},
                  {"subtitle", "Pick a limit for the category you spend most on."},
                  {"done", !world.budgetList().empty()},
                  {"ready", bank},
                  {"route", "budgets"}},
            json {{"id", "set_goal"},
                  {"title", "Start a savings goal"},
                  {"subtitle", "Choose what you are saving for and we will plan the steps."},
                  {"done", world.goals->hasGoals()},
                  {"ready", bank},
                  {"route", "goals"}},
            json {{"id", "invite_partner"},
                  {"title", "Share a budget"},
                  {"subtitle", "Split a budget with the people you live with."},
                  {"done", world.sharedBudgets->sharesWithOthers()},
                  {"ready", bank},
                  {"route", "plan"}},
    };
    const auto outstanding = std::ranges::count_if(
            steps, [](const json &step) { return step.at("done") == false; });
    return {{"steps", steps}, {"outstandingCount", outstanding}, {"complete", outstanding == 0}};
}

// The summary the widgets show: the same safe-to-spend figure, budgets and bills as the
// application's.
json widgetSummary(const World &world)
{
    const auto ledger = world.year->current();
    const auto budgets = world.budgetList();
    const auto figure = DemoInsights::safeToSpend(*ledger, world.safeToSpend->get(), budgets);
    // The budget most at risk first, as the widgets show them.
    auto listed = world.budgets->list();
    std::stable_sort(listed.begin(), listed.end(), [](const json &one, const json &other) {
        return one.at("fraction").get<double>() > other.at("fraction").get<double>();
    });
    json widgetBudgets = json::array();
    for (const auto &budget : listed) {
        widgetBudgets.push_back({{"id", budget.at("id")},
                                 {"category", budget.at("category")},
                                 {"limit", budget.at("amount")},
                                 {"spent", budget.at("spent")},
                                 {"remaining", budget.at("remaining")},
                                 {"fraction", budget.at("fraction")},
                                 {"status", budget.at("status")},
                                 {"periodEnd", budget.at("periodEnd")},
                                 {"daysLeft", budget.at("daysLeft")}});
    }
    const auto today = ledger->lastDay();
    std::vector<std::pair<sys_days, json>> due;
    for (const auto &bill : world.recurring->applied(ledger->bills())) {
        const auto next = ledger->nextCharge(bill);
        if (bill.confirmed && next <= today + days(widgetBillDays))
            due.emplace_back(
                    next,
                    json {{"id", bill.id},
                          {"merchantName", bill.merchant},
                          {"amount", DemoWire::moneyText(ledger->history(bill).averageCharge())},
                          {"dueDate", DemoWire::dayText(next)}});
    }
    std::ranges::stable_sort(due, std::ranges::less {}, &std::pair<sys_days, json>::first);
    json bills = json::array();
    for (auto &[day, bill] : due)
        bills.push_back(std::move(bill));
    return {{"generatedAt", DemoWire::momentText(world.today->now())},
            {"dataAsOf", DemoWire::momentText(ledger->zone().momentOf(today, seconds(0)))},
            {"currency", DemoLedger::homeCurrency},
            {"hasBank", world.hasBank()},
            {"refreshAfterSeconds", widgetRefreshSeconds},
            {"safeToSpend",
             {{"available", true},
              {"amount", figure.at("safeToSpend")},
              {"perDay", figure.at("perDay")},
              {"daysInWindow", figure.at("daysInWindow")},
              {"windowLabel", figure.at("windowLabel")},
              {"nextIncomeDate", figure.at("nextIncomeDate")}}},
            {"budgets", widgetBudgets},
            {"bills", bills}};
}

// The banking routes: what the bank brings and what the service works out from it.
void addBankingRoutes(RouteTable &routes, const std::shared_ptr<World> &world)
{
    const auto year = [world] {
        return world->year->current();
    };
    const auto answering = [year](json (*answer)(const DemoLedger &)) {
        return [year, answer](const RecordedRequest &) {
            return Answer::json(answer(*year()));
        };
    };
    DemoTagChanges::addRoutes(routes, world->tags);
    DemoSharedBudgets::addRoutes(routes, world->sharedBudgets);
    routes.add("GET", "bank/accounts/", answering(DemoRecords::accounts));
    routes.add("PATCH", "bank/accounts/{id}/", [world](const RecordedRequest &request) {
        return changedAccountInclusion(*world, request);
    });
    routes.add("GET", "bank/connections/", [world, year](const RecordedRequest &) {
        return Answer::json(world->syncs->applied(DemoRecords::connections(*year())));
    });
    // A sync of a connection the user has goes through at once.
    routes.add("POST", "bank/connections/{id}/sync/",
               [world, year](const RecordedRequest &request) {
                   const auto &id = request.pathParameters.at("id");
                   const auto listed = DemoRecords::connections(*year()).at("results");
                   if (std::ranges::none_of(listed, [&](const json &connection) {
                           return connection.at("id") == id;
                       }))
                       return Answer::json({{"detail", "Not found."}}, 404);
                   world->syncs->sync(id);
                   return Answer {204, {}, std::nullopt};
               });
    const auto recurringExpenses = [world] {
        const auto ledger = world->year->current();
        auto page = DemoRecords::recurringExpenses(*ledger,
                                                   world->recurring->applied(ledger->bills()));
        for (const auto &charge : world->recurring->applied(world->handoff->redeemedExpenses()))
            page["results"].push_back(charge);
        page["count"] = page["results"].size();
        return page;
    };
    routes.add("GET", "bank/recurring-expenses/", [recurringExpenses](const RecordedRequest &) {
        return Answer::json(recurringExpenses());
    });
    routes.add("POST", "connectors/handoff/redeem/",
               [world](const RecordedRequest &request) { return world->handoff->redeem(request); });
    routes.add("GET", "bank/recurring-expenses/summary/", [world](const RecordedRequest &request) {
        const auto ledger = world->year->current();
        return Answer::json(DemoRecords::recurringSummary(
                *ledger, world->recurring->applied(ledger->bills()),
                world->recurring->applied(world->handoff->redeemedExpenses()),
                demoLanguageOf(request)));
    });
    // An action on a charge the list does not hold (any more) is answered 404.
    const auto onListed = [recurringExpenses](auto act) {
        return [recurringExpenses, act](const RecordedRequest &request) {
            const auto &id = request.pathParameters.at("id");
            const auto page = recurringExpenses();
            const bool listed = std::ranges::any_of(page.at("results"), [&](const json &charge) {
                return DemoWire::lowerCase(charge.at("id").get<std::string>())
                        == DemoWire::lowerCase(id);
            });
            return listed ? act(id, request) : worldNotFound();
        };
    };
    const auto changes = world->recurring;
    routes.add("POST", "bank/recurring-expenses/{id}/confirm/",
               onListed([changes](const std::string &id, const RecordedRequest &) {
                   return changes->confirm(id);
               }));
    routes.add("PATCH", "bank/recurring-expenses/{id}/",
               onListed([changes](const std::string &id, const RecordedRequest &request) {
                   return changes->changeReminder(id, request);
               }));
    routes.add("DELETE", "bank/recurring-expenses/{id}/",
               onListed([changes](const std::string &id, const RecordedRequest &) {
                   return changes->remove(id);
               }));
    routes.add("GET", "bank/income/insights/", answering(DemoRecords::incomeInsights));
    routes.add("GET", "bank/cashflow/forecast/", [year](const RecordedRequest &request) {
        return Answer::json(DemoInsights::cashflowForecast(*year(), demoLanguageOf(request)));
    });
    routes.add("GET", "bank/insights/daily/", [world](const RecordedRequest &request) {
        return Answer::json(
                DemoInsights::dailyInsights(*world->year->current(), world->safeToSpend->get(),
                                            world->budgetList(), demoLanguageOf(request)));
    });
    routes.add("GET", "bank/insights/safe-to-spend/", [world](const RecordedRequest &request) {
        return Answer::json(
                DemoInsights::safeToSpend(*world->year->current(), world->safeToSpend->get(),
                                          world->budgetList(), demoLanguageOf(request)));
    });
    routes.add("PUT", "bank/insights/safe-to-spend/settings/",
               [world](const RecordedRequest &request) {
                   return safeToSpendWithSettings(*world, request);
               });
    routes.add("GET", "bank/networth/history/", answering(DemoInsights::netWorthHistory));
    DemoTax::addRoutes(routes, world->editedYear());
    routes.add("GET", "tags/", [world](const RecordedRequest &) {
        return Answer::json(DemoTags::tags(*world->year->current(), world->tags->known()));
    });
    routes.add("GET", "tags/summary/", [world](const RecordedRequest &request) {
        try {
            return Answer::json(DemoTags::summary(*world->year->current(), request.query,
                                                  world->tags->known()));
        } catch (const std::invalid_argument &error) {
            return worldRefusal(error.what());
        }
    });
    routes.add("GET", "bank/transactions/", [year](const RecordedRequest &request) {
        try {
            return Answer::json(DemoRecords::transactions(*year(), request.query,
                                                          DemoWire::baseUrlOf(request)));
        } catch (const std::invalid_argument &error) {
            return worldRefusal(error.what());
        }
    });
    routes.add("PATCH", "bank/transactions/{id}/", [world](const RecordedRequest &request) {
        return recategorisedTransaction(*world, request);
    });
    routes.add("GET", "bank/transactions/export/", [year](const RecordedRequest &request) {
        try {
            Answer answer;
            answer.body = DemoRecords::transactionsCsv(*year(), request.query);
            answer.contentType = "text/csv";
            return answer;
        } catch (const std::invalid_argument &error) {
            return worldRefusal(error.what());
        }
    });
    routes.add("GET", "user/period-overview/", [world](const RecordedRequest &request) {
        try {
            const auto ledger = world->year->current();
            return Answer::json(DemoPeriodOverview::overview(
                    *ledger, request.query, world->budgetList(), world->sharedBudgets->userShares(),
                    world->recurring->applied(ledger->bills())));
        } catch (const std::invalid_argument &error) {
            return worldRefusal(error.what());
        }
    });
}

// The routes of what the user sets up and plays: profile, budgets, goals, game, inbox, checklist.
void addPlanningRoutes(RouteTable &routes, const std::shared_ptr<World> &world)
{
    DemoProfile::addRoutes(routes, world->profile);
    DemoBudgets::addRoutes(routes, world->budgets);
    DemoGoals::addRoutes(routes, world->goals);
    DemoGame::addRoutes(routes, world->game);
    DemoInbox::addRoutes(routes, world->inbox);
    DemoFriendGroups::addRoutes(routes, world->friendGroups);
    DemoNotificationPreferences::addRoutes(routes, world->notificationPreferences);
    // Setting up a budget earns XP and as many coins: the first budget more than a later one or a
    // budget replanned (which is set up anew); a goal earns XP.
    if (auto made = routes.find("POST", "user/budgets/")) {
        routes.add("POST", "user/budgets/",
                   [world, handler = std::move(made->handler)](const RecordedRequest &request) {
                       const bool first = world->budgetList().empty();
                       auto answer = handler(request);
                       const int reward = first ? firstBudgetReward : budgetReward;
                       if (answer.status / 100 == 2)
                           world->game->reward(reward, reward);
                       return answer;
                   });
    }
    if (auto made = routes.find("POST", "user/goals/")) {
        routes.add("POST", "user/goals/",
                   [world, handler = std::move(made->handler)](const RecordedRequest &request) {
                       auto answer = handler(request);
                       if (answer.status / 100 == 2)
                           world->game->reward(goalXp, 0);
                       return answer;
                   });
    }
    // Budgets are suggested from the spending the bank brought: none before a bank is connected.
    if (auto suggested = routes.find("GET", "user/budgets/suggestions/")) {
        routes.add(
                "GET", "user/budgets/suggestions/",
                [world, handler = std::move(suggested->handler)](const RecordedRequest &request) {
                    return world->hasBank() ? handler(request) : Answer::json(json::array());
                });
    }
    // A goal is suggested, in the language asked for, only while the user has none of its name in
    // any language the service speaks: one taken in a Spanish session is not suggested again in
    // English.
    if (auto suggested = routes.find("GET", "user/goals/suggestions/")) {
        routes.add(
                "GET", "user/goals/suggestions/",
                [world, handler = std::move(suggested->handler)](const RecordedRequest &request) {
                    auto answer = handler(request);
                    const auto suggestions = json::parse(answer.body, nullptr, false);
                    if (!suggestions.is_array())
                        return answer;
                    const auto taken = [&](const json &suggestion) {
                        return std::ranges::any_of(
                                std::array {DemoLanguage::english, DemoLanguage::spanish},
                                [&](DemoLanguage language) {
                                    return world->goals->hasGoalNamed(
                                            goalSuggestionInLanguage(language, suggestion)
                                                    .at("name"));
                                });
                    };
                    json kept = json::array();
                    for (const auto &suggestion : suggestions) {
                        if (!taken(suggestion))
                            kept.push_back(
                                    goalSuggestionInLanguage(demoLanguageOf(request), suggestion));
                    }
                    answer.body = kept.dump();
                    return answer;
                });
    }
    // No board credits the user with more XP than they have earned at all: the newcomer has none.
    // The user stands on it under their own name.
    for (const auto *path : {"user/leaderboard/weekly/", "user/leaderboard/monthly/"}) {
        if (auto board = routes.find("GET", path)) {
            routes.add(
                    "GET", path,
                    [world, handler = std::move(board->handler)](const RecordedRequest &request) {
                        auto answer = handler(request);
                        auto document = json::parse(answer.body, nullptr, false);
                        if (!document.is_object() || !document.contains("myXp"))
                            return answer;
                        const auto earned = world->game->profile().at("score");
                        if (document.at("myXp") > earned)
                            document["myXp"] = earned;
                        world->profile->nameTheUserOn(document);
                        answer.body = document.dump();
                        return answer;
                    });
        }
    }
    // The savings quest is a step towards the laptop goal, which it names: it is there while that
    // goal is under way, with what the goal has saved, and a user without the goal has none.
    routes.add("GET", "user/gamification/current-quest/", [world](const RecordedRequest &) {
        const auto goal = world->goals->activeGoal(questGoal);
        if (!goal)
            return Answer::json(nullptr);
        auto quest
                = DemoData::placeDays(world->quest, world->today->firstDay(), world->today->zone());
        // The deadline keeps its day, so the days left to it fall by one each day.
        if (const auto deadline = DemoWire::dayOf(quest.at("deadline").get<std::string>()))
            quest["daysRemaining"] = (*deadline - world->today->day()).count();
        quest["currentAmount"] = goal->at("currentAmount");
        quest["goalId"] = goal->at("id");
        return Answer::json(quest);
    });
    routes.add("POST", "assistant/chat/",
               [world](const RecordedRequest &request) { return assistantReply(*world, request); });
    routes.add("GET", "user/onboarding/",
               [world](const RecordedRequest &) { return Answer::json(checklist(*world)); });
    routes.add("POST", "auth/widget-token/", [world](const RecordedRequest &) {
        return Answer::json(
                DemoData::placeDays(world->widgetToken, world->today->day(), world->today->zone()));
    });
}

// A world with the routes that answer in it.
struct Lived
{
    std::shared_ptr<World> world;
    RouteTable routes;
};

// Adds the routes that answer in the world; with the documents of `furnishing` the world is
// furnished from them, else it has the banking routes only.
void addWorldRoutes(RouteTable &routes, const std::shared_ptr<World> &world, const Who &who,
                    const DemoData *furnishing)
{
    addBankingRoutes(routes, world);
    if (furnishing) {
        furnish(*world, who, *furnishing);
        addPlanningRoutes(routes, world);
    }
}

// The worlds of the users who start afresh, each made when the user first asks for it, since
// accounts are signed up while the service runs. Safe to use from any thread.
class FreshWorlds
{
public:
    // `routes` are those every world starts from; `furnishing` the documents of the furnished
    // worlds, none for worlds with the banking routes only.
    FreshWorlds(std::shared_ptr<const DemoFreshAccounts> accounts, RouteTable routes,
                std::shared_ptr<const DemoToday> today, std::size_t transactions,
                std::shared_ptr<const DemoData> furnishing)
        : m_accounts(std::move(accounts))
        , m_routes(std::move(routes))
        , m_today(std::move(today))
        , m_transactions(transactions)
        , m_furnishing(std::move(furnishing))
    { }

    // The world of the account whose access token the request carries; none for the demo user.
    std::shared_ptr<const Lived> of(const RecordedRequest &request)
    {
        const auto account = m_accounts->ofRequest(request);
        return account ? livedBy(*account) : nullptr;
    }
    std::shared_ptr<const Lived> withAccessToken(std::string_view accessToken)
    {
        const auto account = m_accounts->withAccessToken(accessToken);
        return account ? livedBy(*account) : nullptr;
    }
    // The worlds made so far.
    std::vector<std::shared_ptr<const Lived>> made() const
    {
        const std::lock_guard lock(m_mutex);
        std::vector<std::shared_ptr<const Lived>> worlds;
        for (const auto &[token, lived] : m_made)
            worlds.push_back(lived);
        return worlds;
    }

private:
    std::shared_ptr<const Lived> livedBy(const DemoFreshAccounts::Account &account)
    {
        const std::lock_guard lock(m_mutex);
        auto &lived = m_made[account.accessToken];
        if (!lived) {
            const Who who = Who::freshAccount(account);
            auto made = std::make_shared<Lived>(Lived {
                    bankingWorld(who, m_today, m_transactions,
                                 [connected = account.bankConnected] { return connected->load(); }),
                    m_routes});
            addWorldRoutes(made->routes, made->world, who, m_furnishing.get());
            lived = std::move(made);
        }
        return lived;
    }

    const std::shared_ptr<const DemoFreshAccounts> m_accounts;
    const RouteTable m_routes;
    const std::shared_ptr<const DemoToday> m_today;
    const std::size_t m_transactions;
    const std::shared_ptr<const DemoData> m_furnishing;
    mutable std::mutex m_mutex;
    std::map<std::string, std::shared_ptr<const Lived>> m_made;
};

// The routes added from `first` on answer in the world of a user who starts afresh for that
// user's requests.
void answerFreshAccountsApart(RouteTable &routes, std::size_t first,
                              const std::shared_ptr<FreshWorlds> &freshWorlds)
{
    for (auto &route : routes.routesFrom(first)) {
        routes.add(route.method, route.pattern,
                   [method = route.method, demoHandler = std::move(route.handler),
                    freshWorlds](const RecordedRequest &request) {
                       const auto lived = freshWorlds->of(request);
                       if (!lived)
                           return demoHandler(request);
                       const auto found = lived->routes.find(method, request.path);
                       return found ? found->handler(request) : worldNotFound();
                   });
    }
}

} // namespace

void addRoutes(RouteTable &routes, const DemoData &demo,
               std::shared_ptr<const DemoFreshAccounts> freshAccounts,
               std::shared_ptr<DemoToday> today, std::size_t transactions)
{
    const auto names = demo.documentNames();
    const bool furnished = std::ranges::all_of(worldDocuments, [&](const char *name) {
        return std::ranges::find(names, name) != names.end();
    });
    // The fresh worlds live as long as the handlers that reach them.
    const auto freshWorlds = std::make_shared<FreshWorlds>(
            freshAccounts, routes, today, transactions,
            furnished ? std::make_shared<const DemoData>(demo) : nullptr);
    const auto first = routes.size();
    const auto demoWorld = bankingWorld(Who::demo(), today, transactions, [] { return true; });
    addWorldRoutes(routes, demoWorld, Who::demo(), furnished ? &demo : nullptr);
    answerFreshAccountsApart(routes, first, freshWorlds);
    if (!furnished)
        return;

    // The sign-in answers carry the profile of the world whose session they start.
    for (const auto *path : signInPaths) {
        if (auto signIn = routes.find("POST", path)) {
            routes.add("POST", path,
                       [handler = std::move(signIn->handler), demoWorld,
                        freshWorlds](const RecordedRequest &request) {
                           auto answer = handler(request);
                           auto document = json::parse(answer.body, nullptr, false);
                           if (!document.is_object() || !document.contains("user"))
                               return answer;
                           const auto fresh = freshWorlds->withAccessToken(
                                   document.value("accessToken", std::string()));
                           document["user"]
                                   = (fresh ? fresh->world : demoWorld)->profile->profile();
                           answer.body = document.dump();
                           return answer;
                       });
        }
    }
    // The application reports the zone of the user's device; her day is that zone's from then on.
    if (auto profileChange = routes.find("PATCH", "auth/user/")) {
        routes.add("PATCH", "auth/user/",
                   [handler = std::move(profileChange->handler),
                    today](const RecordedRequest &request) {
                       auto answer = handler(request);
                       const auto body = json::parse(request.body, nullptr, false);
                       if (answer.status / 100 == 2 && body.is_object()
                           && body.value("timeZone", json()).is_string()) {
                           if (const auto zone
                               = DemoZone::named(body.at("timeZone").get<std::string>()))
                               today->reportZone(*zone);
                       }
                       return answer;
                   });
    }
    // The service names its own things in the language the application asks for.
    constexpr std::pair<const char *, const char *> named[] {
            {"GET", "bank/categories/"},
            {"GET", "user/gamification/"},
            {"GET", "user/gamification/missions/"},
            {"GET", "user/gamification/mission/"},
            {"GET", "user/gamification/current-quest/"},
            {"GET", "user/challenges/available/"},
            {"GET", "user/challenges/active/"},
            {"GET", "user/marketplace/perks/"},
            {"GET", "tax/status/"},
            {"GET", "tax/occupations/"},
            {"GET", "tax/expense-kinds/"},
            {"GET", "tax/refund-estimate/"},
            {"GET", "tax/worldwide-estimate/"},
            {"GET", "tax/pays/"},
            {"GET", "bank/transactions/"},
            {"GET", "user/onboarding/"},
            {"GET", "bank/recurring-expenses/"},
            {"GET", "bank/recurring-expenses/summary/"},
            {"GET", "bank/insights/daily/"},
            {"GET", "bank/insights/safe-to-spend/"},
            {"GET", "user/period-overview/"},
            {"GET", "user/friend-groups/consent/"},
            {"GET", "bank/regions/"},
            {"GET", "content/whats-new/"},
            {"GET", "shared-budgets/consent/"},
            {"GET", "user/charities/"},
            {"GET", "user/marketplace/my-perks/"},
            {"GET", "user/onboarding/goals/"},
            {"PUT", "user/onboarding/goals/"},
            {"GET", "user/challenges/trivia/today/"},
            {"POST", "user/challenges/trivia/answer/"},
            {"POST", "user/challenges/{slug}/enroll/"},
            {"POST", "user/challenges/{slug}/complete/"},
            {"POST", "user/gamification/spend-coins/"},
            {"POST", "user/gamification/save-streak/"},
            {"POST", "user/gamification/xp-boost/"},
            {"POST", "user/marketplace/purchase/"},
            {"POST", "user/donations/"},
    };
    nameThingsInRequestLanguage(routes, named);
    // The widgets present the widget token, which names the world.
    routes.add("GET", "bank/widgets/summary/",
               [demoWorld, freshWorlds](const RecordedRequest &request) {
                   std::vector<std::shared_ptr<World>> worlds {demoWorld};
                   for (const auto &lived : freshWorlds->made())
                       worlds.push_back(lived->world);
                   for (const auto &world : worlds) {
                       if (request.header("Authorization")
                           == "Bearer " + world->widgetToken.at("widgetToken").get<std::string>())
                           return Answer::json(widgetSummary(*world));
                   }
                   return Answer::json({{"detail", "Invalid widget token."}}, 401);
               });
}

std::string transactionPage(int count, std::size_t history)
{
    // A Friday afternoon in UTC, so that every run measures and reads the same page.
    constexpr sys_seconds moment = sys_days(2031y / March / 21) + hours(15);
    const DemoZone utc;
    return DemoRecords::transactions(
                   *yearUntil(utc.dayOf(moment), history, utc, moment, utc.dayOf(moment)),
                   {{"limit", std::to_string(count)}}, localBaseUrl)
            .dump();
}

} // namespace Fake::DemoUser

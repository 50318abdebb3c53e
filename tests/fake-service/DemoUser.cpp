#include "DemoUser.h"

#include "DemoBudgets.h"
#include "DemoHandoff.h"
#include "DemoInsights.h"
#include "DemoLanguage.h"
#include "DemoPeriodOverview.h"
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
#include <cctype>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <utility>

namespace Fake::DemoUser {

namespace {

using namespace std::chrono;
using nlohmann::json;

// The base of the fake that scripts/run starts.
constexpr auto localBaseUrl = "http://127.0.0.1:8000/";

// The sign-in answers that carry the signed-in user.
constexpr std::array signInPaths {"auth/login/", "auth/login/verify/", "auth/external/apple/",
                                  "auth/external/apple/app-code/", "auth/passkeys/authenticate/"};

constexpr std::array changeableProfileKeys {"firstName", "lastName", "displayCurrency", "language"};

sys_days currentDay()
{
    return floor<days>(system_clock::now());
}

// Drawing a year takes a moment and a fake service is made for every test, so the year is drawn
// when first asked for, and once a day for the whole process.
std::shared_ptr<const DemoLedger> yearUntil(sys_days day)
{
    static std::mutex mutex;
    static std::shared_ptr<const DemoLedger> latest;
    const std::lock_guard lock(mutex);
    if (!latest || latest->lastDay() != day)
        latest = std::make_shared<const DemoLedger>(day);
    return latest;
}

// The year with the user's tags and shared-budget links as they are now, copied anew only after
// one of them changed.
class EditedYear
{
public:
    EditedYear(sys_days day, std::shared_ptr<DemoTagChanges> tags,
               std::shared_ptr<DemoSharedBudgets> budgets)
        : m_day(day)
        , m_tags(std::move(tags))
        , m_budgets(std::move(budgets))
    { }

    std::shared_ptr<const DemoLedger> current()
    {
        const auto base = yearUntil(m_day);
        const std::pair versions {m_tags->version(), m_budgets->linkVersion()};
        const std::lock_guard lock(m_mutex);
        if (m_copy && m_base == base && m_versions == versions)
            return m_copy;
        auto copy = std::make_shared<DemoLedger>(*base);
        m_tags->applyTo(*copy);
        const auto links = m_budgets->ownLinks();
        copy->edit([&links](DemoLedger::Transaction &transaction) {
            const auto linked = links.find(transaction.id);
            transaction.sharedBudgetId = linked == links.end() ? std::string() : linked->second;
        });
        m_base = base;
        m_versions = versions;
        m_copy = std::move(copy);
        return m_copy;
    }

private:
    const sys_days m_day;
    const std::shared_ptr<DemoTagChanges> m_tags;
    const std::shared_ptr<DemoSharedBudgets> m_budgets;
    std::mutex m_mutex;
    std::shared_ptr<const DemoLedger> m_base;
    std::pair<unsigned long, unsigned long> m_versions;
    std::shared_ptr<const DemoLedger> m_copy;
};

Answer badRequest(const std::string &detail)
{
    return Answer::json({{"detail", detail}}, 400);
}

std::string baseUrlOf(const RecordedRequest &request)
{
    const auto host = request.header("Host");
    return host ? "http://" + *host + "/" : std::string();
}

// A request without a body changes nothing; a body that is not JSON is no object.
json changesOf(const RecordedRequest &request)
{
    return request.body.empty() ? json::object() : json::parse(request.body, nullptr, false);
}

// The figure as the new settings give it; like every demo answer, it is not kept.
// The safe-to-spend settings the demo user saved last, which every later figure uses; shared by
// the service's threads.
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

Answer safeToSpendWithSettings(const DemoLedger &ledger, const RecordedRequest &request,
                               SavedSafeToSpendSettings &saved)
{
    const auto body = changesOf(request);
    if (!body.is_object())
        return badRequest("The settings must be a JSON object.");
    DemoInsights::SafeToSpendSettings settings = saved.get();
    if (body.contains("bufferAmount")) {
        const auto &amount = body.at("bufferAmount");
        const auto cents
                = amount.is_string() ? DemoWire::centsOf(amount.get<std::string>()) : std::nullopt;
        if (!cents)
            return badRequest("bufferAmount must be an amount as decimal text, such as \"500\".");
        settings.buffer = *cents;
    }
    if (body.contains("includeBudgets")) {
        if (!body.at("includeBudgets").is_boolean())
            return badRequest("includeBudgets must be true or false.");
        settings.includeBudgets = body.at("includeBudgets").get<bool>();
    }
    saved.set(settings);
    return Answer::json(DemoInsights::safeToSpend(ledger, settings));
}

// PATCH bank/transactions/<id>/ with {"category": text or null, "alwaysForMerchant": flag}.
Answer recategorisedTransaction(const DemoLedger &ledger, const RecordedRequest &request)
{
    const auto body = changesOf(request);
    if (!body.is_object() || !body.contains("category")
        || !(body.at("category").is_string() || body.at("category").is_null()))
        return badRequest("category must be a category's name or null.");
    if (!body.contains("alwaysForMerchant") || !body.at("alwaysForMerchant").is_boolean())
        return badRequest("alwaysForMerchant must be true or false.");
    const auto &id = request.pathParameters.at("id");
    const auto category = body.at("category").is_null() ? std::string()
                                                        : body.at("category").get<std::string>();
    if (auto answer = DemoRecords::recategorised(ledger, id, category))
        return Answer::json(*answer);
    return Answer::json({{"detail", "Not found."}}, 404);
}

Answer withDemoProfile(Answer answer)
{
    auto document = json::parse(answer.body, nullptr, false);
    if (document.is_object() && document.contains("user")) {
        document["user"] = DemoRecords::profile();
        answer.body = document.dump();
    }
    return answer;
}

} // namespace

// Messages per field, as the service refuses names it will not store.
json refusedNames(const json &changes)
{
    json refused = json::object();
    for (const auto *key : {"firstName", "lastName"}) {
        if (!changes.contains(key) || !changes.at(key).is_string())
            continue;
        const auto name = changes.at(key).get<std::string>();
        if (std::ranges::any_of(name, [](unsigned char c) { return std::isdigit(c) != 0; }))
            refused[key] = {"Names can't contain digits."};
    }
    if (changes.contains("lastName") && changes.at("lastName") == "Admin") {
        refused["lastName"] = {"This name is reserved."};
        refused["email"] = {"Confirm your e-mail address before you change your name."};
    }
    return refused;
}

Answer changedProfile(const json &profile, const RecordedRequest &request)
{
    const auto changes = changesOf(request);
    if (!changes.is_object())
        return badRequest("The profile changes must be a JSON object.");
    if (const auto refused = refusedNames(changes); !refused.empty())
        return Answer::json(refused, 400);
    auto changed = profile;
    for (const auto *key : changeableProfileKeys) {
        if (!changes.contains(key))
            continue;
        if (!changes.at(key).is_string())
            return badRequest(std::string(key) + " must be text.");
        changed[key] = changes.at(key);
    }
    return Answer::json(changed);
}

// The e-mail disclosure: it applies to the demo user, who has not answered it.
json disclosureState(DemoLanguage language)
{
    const auto in = [language](const char *english, const char *spanish) {
        return inLanguage(language, english, spanish);
    };
    return {{"applies", true},
            {"granted", false},
            {"answered", false},
            {"disclosure",
             {{"version", "2026-01"},
              {"title",
               in("Get your money summary by email", "Recibe tu resumen de dinero por correo")},
              {"body",
               in("Orvanta can email you a weekly summary built from the bank data you "
                  "share with us under the Consumer Data Right.",
                  "Orvanta puede enviarte por correo un resumen semanal hecho con los datos "
                  "bancarios que compartes con nosotros según el derecho a los datos del "
                  "consumidor.")},
              {"points",
               {in("Your balances and the week's spending by category",
                   "Tus saldos y el gasto de la semana por categoría"),
                in("Bills coming up in the next fortnight",
                   "Las facturas de las próximas dos semanas"),
                in("Nothing is sent to anyone but you, and you can stop at any time",
                   "No se envía nada a nadie más que a ti, y puedes dejarlo cuando quieras")}},
              {"checkbox",
               in("I agree that Orvanta may include my bank data in emails to me.",
                  "Acepto que Orvanta incluya mis datos bancarios en los correos que me envía.")},
              {"decline", in("Not now", "Ahora no")}}}};
}

// POST notifications/cdr-email-disclosure/ with {"granted": flag}; like every demo answer, the
// choice is not kept.
Answer disclosureElection(const RecordedRequest &request)
{
    const auto body = changesOf(request);
    if (!body.is_object() || !body.contains("granted") || !body.at("granted").is_boolean())
        return badRequest("granted must be true or false.");
    return Answer::json({{"granted", body.at("granted")}});
}

void addRoutes(RouteTable &routes)
{
    const auto day = currentDay();
    const auto year = [day] {
        return yearUntil(day);
    };
    const auto tagChanges = std::make_shared<DemoTagChanges>(year);
    const auto sharedBudgets = std::make_shared<DemoSharedBudgets>(year);
    const auto edited = std::make_shared<EditedYear>(day, tagChanges, sharedBudgets);
    DemoTagChanges::addRoutes(routes, tagChanges);
    DemoSharedBudgets::addRoutes(routes, sharedBudgets);
    const auto answering = [day](json (*answer)(const DemoLedger &)) {
        return [day, answer](const RecordedRequest &) {
            return Answer::json(answer(*yearUntil(day)));
        };
    };
    routes.add("GET", "bank/accounts/", answering(DemoRecords::accounts));
    routes.add("GET", "bank/connections/", answering(DemoRecords::connections));
    const auto handoff = std::make_shared<DemoHandoff>(day);
    const auto changes = std::make_shared<DemoRecurringChanges>();
    const auto recurringExpenses = [day, handoff, changes] {
        const auto ledger = yearUntil(day);
        auto page = DemoRecords::recurringExpenses(*ledger, changes->applied(ledger->bills()));
        for (const auto &charge : changes->applied(handoff->redeemedExpenses()))
            page["results"].push_back(charge);
        page["count"] = page["results"].size();
        return page;
    };
    routes.add("GET", "bank/recurring-expenses/", [recurringExpenses](const RecordedRequest &) {
        return Answer::json(recurringExpenses());
    });
    routes.add("POST", "connectors/handoff/redeem/",
               [handoff](const RecordedRequest &request) { return handoff->redeem(request); });
    routes.add("GET", "bank/recurring-expenses/summary/", [day, changes](const RecordedRequest &) {
        const auto ledger = yearUntil(day);
        return Answer::json(
                DemoRecords::recurringSummary(*ledger, changes->applied(ledger->bills())));
    });
    // An action on a charge the list does not hold (any more) is answered 404.
    const auto onListed = [recurringExpenses](auto act) {
        return [recurringExpenses, act](const RecordedRequest &request) {
            const auto &id = request.pathParameters.at("id");
            const auto page = recurringExpenses();
            bool listed = false;
            for (const auto &charge : page.at("results")) {
                listed = listed
                        || DemoWire::lowerCase(charge.at("id").get<std::string>())
                                == DemoWire::lowerCase(id);
            }
            return listed ? act(id, request) : Answer::json({{"detail", "Not found."}}, 404);
        };
    };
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
    routes.add("GET", "user/budgets/{id}/transactions/", [edited](const RecordedRequest &request) {
        try {
            const auto page
                    = DemoBudgets::transactions(*edited->current(), request.pathParameters.at("id"),
                                                request.query, baseUrlOf(request));
            return page ? Answer::json(*page) : Answer::json({{"detail", "Not found."}}, 404);
        } catch (const std::invalid_argument &error) {
            return badRequest(error.what());
        }
    });
    routes.add("GET", "user/period-overview/", [day](const RecordedRequest &request) {
        try {
            return Answer::json(DemoPeriodOverview::overview(*yearUntil(day), request.query));
        } catch (const std::invalid_argument &error) {
            return badRequest(error.what());
        }
    });
    routes.add("GET", "bank/cashflow/forecast/", [day](const RecordedRequest &request) {
        return Answer::json(
                DemoInsights::cashflowForecast(*yearUntil(day), demoLanguageOf(request)));
    });
    const auto savedSettings = std::make_shared<SavedSafeToSpendSettings>();
    routes.add("GET", "bank/insights/daily/", [day, savedSettings](const RecordedRequest &) {
        return Answer::json(DemoInsights::dailyInsights(*yearUntil(day), savedSettings->get()));
    });
    routes.add("GET", "bank/networth/history/", answering(DemoInsights::netWorthHistory));
    DemoTax::addRoutes(routes);
    routes.add("GET", "tags/", [edited, tagChanges](const RecordedRequest &) {
        return Answer::json(DemoTags::tags(*edited->current(), tagChanges->known()));
    });
    routes.add("GET", "tags/summary/", [edited, tagChanges](const RecordedRequest &request) {
        try {
            return Answer::json(
                    DemoTags::summary(*edited->current(), request.query, tagChanges->known()));
        } catch (const std::invalid_argument &error) {
            return badRequest(error.what());
        }
    });
    routes.add("GET", "bank/insights/safe-to-spend/",
               [day, savedSettings](const RecordedRequest &) {
                   return Answer::json(
                           DemoInsights::safeToSpend(*yearUntil(day), savedSettings->get()));
               });
    routes.add("PUT", "bank/insights/safe-to-spend/settings/",
               [day, savedSettings](const RecordedRequest &request) {
                   return safeToSpendWithSettings(*yearUntil(day), request, *savedSettings);
               });
    routes.add("GET", "bank/transactions/", [edited](const RecordedRequest &request) {
        try {
            return Answer::json(DemoRecords::transactions(*edited->current(), request.query,
                                                          baseUrlOf(request)));
        } catch (const std::invalid_argument &error) {
            return badRequest(error.what());
        }
    });
    routes.add("PATCH", "bank/transactions/{id}/", [edited](const RecordedRequest &request) {
        return recategorisedTransaction(*edited->current(), request);
    });
    routes.add("GET", "bank/transactions/export/", [edited](const RecordedRequest &request) {
        try {
            Answer answer;
            answer.body = DemoRecords::transactionsCsv(*edited->current(), request.query);
            answer.contentType = "text/csv";
            return answer;
        } catch (const std::invalid_argument &error) {
            return badRequest(error.what());
        }
    });
    routes.add("GET", "notifications/cdr-email-disclosure/", [](const RecordedRequest &request) {
        return Answer::json(disclosureState(demoLanguageOf(request)));
    });
    routes.add("POST", "notifications/cdr-email-disclosure/", disclosureElection);
    routes.add("GET", "auth/user/",
               [](const RecordedRequest &) { return Answer::json(DemoRecords::profile()); });
    routes.add("PATCH", "auth/user/", [](const RecordedRequest &request) {
        return changedProfile(DemoRecords::profile(), request);
    });
    for (const auto *path : signInPaths) {
        if (auto signIn = routes.find("POST", path)) {
            routes.add("POST", path,
                       [handler = std::move(signIn->handler)](const RecordedRequest &request) {
                           return withDemoProfile(handler(request));
                       });
        }
    }
}

std::string transactionPage(int count)
{
    return DemoRecords::transactions(*yearUntil(currentDay()), {{"limit", std::to_string(count)}},
                                     localBaseUrl)
            .dump();
}

} // namespace Fake::DemoUser

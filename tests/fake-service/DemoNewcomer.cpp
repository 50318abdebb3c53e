/*
 * Gives accounts that start without a bank their own answers by wrapping handlers already in the
 * route table. Each wrapper looks up the account of the request on every call and passes a request
 * of no fresh account on to the handler it wraps. The consent callback sets the account's
 * bankConnected flag, and the bank routes read that flag, so they change over from the bankless
 * handler to the wrapped one without the table being touched again. The handlers to wrap are
 * looked up while addRoutes runs, so they must be in the table by then.
 */
#include "DemoNewcomer.h"

#include "DemoLanguage.h"
#include "DemoLedger.h"

#include <nlohmann/json.hpp>

#include <array>
#include <atomic>
#include <memory>
#include <string>

namespace Fake::DemoNewcomer {

namespace {

using nlohmann::json;

constexpr std::string_view refreshToken = "demo-refresh-newcomer-61f0c8";

// The bank's consent page; a reserved name, since no page stands behind it.
constexpr auto consentPage = "https://consent.orvanta.example/connect?client=orvanta-demo";
// What the page's link carries.
const std::string consentCode(returnLink.substr(returnLink.find("code=") + 5));

struct Route
{
    const char *method;
    const char *pattern;
};

// The routes whose answers come from the bank: DemoUser answers them with the demo user's year.
constexpr std::array bankRoutes {
        Route {"GET", "bank/accounts/"},
        Route {"GET", "bank/connections/"},
        Route {"GET", "bank/transactions/"},
        Route {"PATCH", "bank/transactions/{id}/"},
        Route {"GET", "bank/recurring-expenses/"},
        Route {"GET", "bank/recurring-expenses/summary/"},
        Route {"GET", "bank/income/insights/"},
        Route {"GET", "bank/cashflow/forecast/"},
        Route {"GET", "bank/insights/daily/"},
        Route {"GET", "bank/insights/safe-to-spend/"},
        Route {"PUT", "bank/insights/safe-to-spend/settings/"},
        Route {"GET", "bank/networth/history/"},
        Route {"GET", "tags/"},
        Route {"GET", "tags/summary/"},
};

// The answer's document with one change, when the answer is a JSON object.
template<typename Change> Answer changed(Answer answer, Change change)
{
    // With exceptions off, a body that does not parse gives a discarded value, which is no object,
    // so the answer goes back as it came.
    auto document = json::parse(answer.body, nullptr, false);
    if (document.is_object()) {
        change(document);
        // Only the body is replaced; the rest of the answer, such as its status, stays that of the
        // wrapped handler.
        answer.body = document.dump();
    }
    return answer;
}

// Checks the posted {"params": {"code": ...}} against the code of returnLink and sets the caller's
// flag on a match. The flag is passed by reference, so the change reaches the account itself.
Answer consentCallback(const RecordedRequest &request, std::atomic<bool> &connected)
{
    const auto body = json::parse(request.body, nullptr, false);
    // The pointer looks into `body`, which must therefore outlive it; null stands for a body
    // without "params".
    const json *params = body.is_object() && body.contains("params") ? &body.at("params") : nullptr;
    // The order matters: each test guards the next, so at("code") is reached only when the key is
    // there. A code that is not text compares unequal and is refused as well.
    const bool consented = params && params->is_object() && params->contains("code")
            && params->at("code") == consentCode;
    if (!consented)
        return Answer::json({{"success", false},
                             {"detail", "The bank has not confirmed a consent for this account."}},
                            400);
    connected = true;
    return Answer::json(
            {{"success", true},
             {"message", nameInLanguage(demoLanguageOf(request), "Your bank is connected.")}});
}

} // namespace

json profile()
{
    return {{"id", "5c2e8f10-3b7d-4a96-9e41-d08a6b3f27c5"},
            {"email", email},
            {"firstName", "Sam"},
            {"lastName", "Okafor"},
            {"displayCurrency", DemoLedger::homeCurrency},
            {"hasPassword", true},
            {"language", "en"}};
}

// The user comes from profile(), so a session and the profile start from the same values.
json session()
{
    return {{"accessToken", accessToken}, {"refreshToken", refreshToken}, {"user", profile()}};
}

void addRoutes(RouteTable &routes, const RouteTable &withoutBank,
               std::shared_ptr<const DemoFreshAccounts> freshAccounts)
{
    using Original = const RouteTable::Handler &;
    // A route the data directory does not have is left alone: there is nothing to answer for.
    const auto wrap = [&routes](const Route &route, auto answer) {
        // Looked up before the new route is added, so that the wrapper holds the earlier handler
        // and not itself.
        auto original = routes.find(route.method, route.pattern);
        if (!original)
            return;
        routes.add(route.method, route.pattern,
                   [answer, handler = std::move(original->handler)](
                           const RecordedRequest &request) { return answer(request, handler); });
    };

    wrap({"GET", "features/experiments/"},
         [freshAccounts](const RecordedRequest &request, Original original) {
             // The account is looked up per request, so one that signs up after the routes were
             // added is recognised too.
             if (!freshAccounts->ofRequest(request))
                 return original(request);
             return changed(original(request),
                            [](json &document) { document["onboardingArm"] = "bank_first"; });
         });
    wrap({"POST", "bank/connections/auth-link/"},
         [freshAccounts](const RecordedRequest &request, Original original) {
             return freshAccounts->ofRequest(request) ? Answer::json({{"authLink", consentPage}})
                                                      : original(request);
         });
    wrap({"POST", "bank/callback/"},
         [freshAccounts](const RecordedRequest &request, Original original) {
             const auto account = freshAccounts->ofRequest(request);
             return account ? consentCallback(request, *account->bankConnected) : original(request);
         });
    for (const Route &route : bankRoutes) {
        // The bankless handler is looked up once per route, here, and copied into the wrapper.
        auto without = withoutBank.find(route.method, route.pattern);
        RouteTable::Handler beforeConnecting
                = without ? std::move(without->handler) : [](const RecordedRequest &) {
                      return Answer::json({{"detail", "Not found."}}, 404);
                  };
        wrap(route,
             [freshAccounts, beforeConnecting](const RecordedRequest &request, Original original) {
                 const auto account = freshAccounts->ofRequest(request);
                 // The flag is read on each request, so the first one after a successful callback
                 // already gets the wrapped handler's answer.
                 return account && !*account->bankConnected ? beforeConnecting(request)
                                                            : original(request);
             });
    }
}

} // namespace Fake::DemoNewcomer

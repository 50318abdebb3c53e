#include "DemoPasskeys.h"

#include <nlohmann/json.hpp>

#include <array>
#include <optional>
#include <utility>

namespace Fake::DemoPasskeys {

namespace {

using nlohmann::json;

constexpr auto optionsPath = "auth/passkeys/register/options/";

struct Refusal
{
    const char *key;
    const char *value;
    const char *code;
    const char *sentence;
};

constexpr std::array refusals {
        Refusal {"currentPassword", "wrong-password", "incorrect_current_password",
                 "Incorrect password."},
        Refusal {"code", "000000", "passkey_code_incorrect", "Incorrect code."},
        Refusal {"code", "111111", "passkey_code_expired", "The code has expired."},
        Refusal {"code", "222222", "passkey_code_too_many_attempts", "Too many attempts."},
};

std::optional<Answer> refusalOf(const RecordedRequest &request)
{
    const json body = json::parse(request.body, nullptr, false);
    if (!body.is_object())
        return std::nullopt;
    for (const Refusal &refusal : refusals) {
        const auto given = body.find(refusal.key);
        if (given != body.end() && given->is_string() && *given == refusal.value)
            return Answer::json({{"code", refusal.code}, {"error", refusal.sentence}}, 400);
    }
    return std::nullopt;
}

} // namespace

void addRoutes(RouteTable &routes)
{
    auto demo = routes.find("POST", optionsPath);
    RouteTable::Handler options = demo ? std::move(demo->handler) : [](const RecordedRequest &) {
        return Answer::json({{"detail", "Not found."}}, 404);
    };
    routes.add("POST", optionsPath, [options](const RecordedRequest &request) {
        if (std::optional<Answer> refused = refusalOf(request))
            return std::move(*refused);
        return options(request);
    });
}

} // namespace Fake::DemoPasskeys

/*
 * Gives a halfway sign-in its lifetime and its JSON form, and reads that form back. Both visits
 * name each alternative with no catch-all, so a new one fails to build until it has a lifetime and
 * a JSON form; decode() has no such guard and would reject its key as unknown.
 */
#include "Services/PendingAuthStep.h"

#include "Platform/Decoder.h"
#include "Platform/JsonBody.h"
#include "Platform/Overloaded.h"

#include <QStringList>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace {

// Shared by decode() and toJson() so that both directions agree; changing one makes records
// already saved unreadable.
constexpr auto loginCodeKey = "loginCode"_L1;
constexpr auto verifyEmailKey = "verifyEmail"_L1;

} // namespace

std::chrono::seconds PendingAuthStep::lifetime() const
{
    // std::visit needs the same return type from each lambda, and 540s and 24h differ in type, so
    // both name seconds; 24h becomes 86400.
    return std::visit(Overloaded {
                              [](const LoginCode &) -> std::chrono::seconds { return 540s; },
                              [](const VerifyEmail &) -> std::chrono::seconds { return 24h; },
                      },
                      value);
}

PendingAuthStep PendingAuthStep::decode(const Decoder &decoder)
{
    const QStringList cases = decoder.keys();
    // Must come before constFirst(), which needs a non-empty list; with two keys the case would be
    // ambiguous.
    if (cases.size() != 1) {
        throw decoder.dataCorruptedError(u"Expected exactly one case key, found "_s
                                         + QString::number(cases.size()));
    }
    const QString &caseName = cases.constFirst();
    const Decoder payload = decoder.nested(caseName);
    if (caseName == loginCodeKey) {
        return {LoginCode {payload.decode<QString>("challengeId"),
                           payload.decode<QString>("sentTo")}};
    }
    if (caseName == verifyEmailKey)
        return {VerifyEmail {payload.decode<QString>("email")}};
    throw decoder.dataCorruptedError(u"Unknown case \""_s + caseName + u'"');
}

JsonBody PendingAuthStep::toJson() const
{
    return std::visit(
            Overloaded {
                    [](const LoginCode &step) {
                        return JsonBody().set(loginCodeKey,
                                              JsonBody()
                                                      .set("challengeId", step.challengeId)
                                                      .set("sentTo", step.sentTo));
                    },
                    [](const VerifyEmail &step) {
                        return JsonBody().set(verifyEmailKey, JsonBody().set("email", step.email));
                    },
            },
            value);
}

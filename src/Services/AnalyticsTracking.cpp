/*
 * Prepares an event's parameters and passes them to the shared analytics client. The arm is added
 * first, then the scrubbing drops sensitive keys and shortens the remaining values, so the tag
 * passes through the same filter as the caller's parameters. Signals from stores take the same
 * path.
 */
#include "Services/AnalyticsTracking.h"

#include "Services/AnalyticsClient.h"
#include "Services/OnboardingArmCache.h"
#include "Services/TokenStore.h"
#include "Shared/GraphemePrefix.h"

#include <array>

using namespace Qt::StringLiterals;

namespace {

// Matched anywhere inside a key, so "name" also drops "username" and "filename". Entries must be
// lower case, because only the key is lowered before the comparison.
constexpr std::array<QLatin1StringView, 14> sensitiveParameterWords {
        "amount"_L1, "balance"_L1, "merchant"_L1, "email"_L1,       "name"_L1,
        "phone"_L1,  "address"_L1, "account"_L1,  "institution"_L1, "iban"_L1,
        "bsb"_L1,    "card"_L1,    "token"_L1,    "password"_L1,
};
constexpr int valueLimit = 64;

bool isSensitive(const QString &key)
{
    const QString lowered = key.toLower();
    return std::ranges::any_of(sensitiveParameterWords,
                               [&](QLatin1StringView word) { return lowered.contains(word); });
}

} // namespace

void trackAnalyticsEvent(AnalyticsEvent event, const AnalyticsParameters &parameters)
{
    AnalyticsParameters tagged = parameters;
    if (event.isArmTracked()) {
        // The insert replaces a "variant" the caller may have passed, so the stored arm wins.
        // Without an arm the caller's value stays.
        if (const auto arm = currentArmForAnalytics())
            tagged.insert(u"variant"_s, arm->rawValue());
    }
    AnalyticsClient::shared()->capture(event.name(), scrubbedAnalyticsParameters(tagged));
}

void trackAnalyticsSignal(const AnalyticsSignal &signal)
{
    trackAnalyticsEvent(signal.event, signal.parameters);
}

AnalyticsParameters scrubbedAnalyticsParameters(const AnalyticsParameters &parameters)
{
    AnalyticsParameters kept;
    for (auto parameter = parameters.cbegin(); parameter != parameters.cend(); ++parameter) {
        // Only the key decides whether a parameter is dropped; the value is never searched for
        // sensitive text.
        if (!isSensitive(parameter.key()))
            kept.insert(parameter.key(), graphemePrefix(parameter.value(), valueLimit));
    }
    return kept;
}

AnalyticsParameters regionAnalyticsParameters(const std::optional<QString> &region,
                                              const std::optional<QString> &suggestedRegion)
{
    AnalyticsParameters parameters;
    if (region)
        parameters.insert(u"region"_s, *region);
    if (suggestedRegion)
        parameters.insert(u"suggested_region"_s, *suggestedRegion);
    return parameters;
}

std::optional<OnboardingArm> currentArmForAnalytics()
{
    // The token is checked before the cache is read, so an arm still cached after a sign-out is
    // not attached to signed-out events.
    if (!TokenStore::shared()->hasStoredAccessToken())
        return std::nullopt;
    return OnboardingArmCache().read();
}

/*
 * Builds the daily bundle from three nested objects, each decoded by its own type.
 */
#include "Models/DailyInsights.h"

#include "Platform/Decoder.h"

DailyInsights DailyInsights::decode(const Decoder &decoder)
{
    return {decoder.decode<SafeToSpend>("safeToSpend"),
            decoder.decode<SubscriptionRadar>("subscriptions"),
            decoder.decode<MoneyMoment>("moneyMoment")};
}

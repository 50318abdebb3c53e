/*
 * Reads the subscription overview from JSON, with each listed item decoded by SubscriptionItem.
 * Totals and counts are taken as sent, not computed from the list.
 */
#include "Models/SubscriptionRadar.h"

#include "Platform/Decoder.h"

SubscriptionRadar SubscriptionRadar::decode(const Decoder &decoder)
{
    return {decoder.decode<bool>("available"),
            decoder.decodeIfPresent<QString>("monthlyTotal"),
            decoder.decodeIfPresent<QString>("annualTotal"),
            decoder.decodeIfPresent<int>("count"),
            decoder.decodeIfPresent<int>("dormantCount"),
            decoder.decodeIfPresent<QList<SubscriptionItem>>("subscriptions")};
}

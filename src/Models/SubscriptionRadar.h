// The user's recurring subscriptions as the service detected them: what they cost and which of
// them have gone dormant.
#pragma once

#include "Models/SubscriptionItem.h"

#include <QList>
#include <QString>

#include <optional>

class Decoder;

struct SubscriptionRadar
{
    bool available = false;
    // The spend on the subscriptions per month and per year, in decimal text kept as it came.
    std::optional<QString> monthlyTotal;
    std::optional<QString> annualTotal;
    // Active subscriptions; dormant ones are counted apart.
    std::optional<int> count;
    std::optional<int> dormantCount;
    std::optional<QList<SubscriptionItem>> subscriptions;

    // "available" is required. The others may be absent or null and are read whatever
    // "available" says; an absent list stays absent rather than empty.
    static SubscriptionRadar decode(const Decoder &decoder);
};

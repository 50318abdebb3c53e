// The service's daily bundle of insights for the signed-in user: the safe-to-spend figure, the
// subscription radar and the money moment. Read-only: decoded, shown, never sent back.
//
// A missing or mistyped required member anywhere fails the whole bundle; there is no partial one.
#pragma once

#include "Models/MoneyMoment.h"
#include "Models/SafeToSpend.h"
#include "Models/SubscriptionRadar.h"

class Decoder;

struct DailyInsights
{
    SafeToSpend safeToSpend;
    SubscriptionRadar subscriptions;
    MoneyMoment moneyMoment;

    // All three members are required objects.
    static DailyInsights decode(const Decoder &decoder);
};

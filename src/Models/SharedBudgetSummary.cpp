/*
 * Reads one entry of the shared-budget list from JSON. Spent, limit and percentUsed are taken as
 * three separate values and not worked out from each other, so they show what the service sent
 * even where its rounding differs.
 */
#include "Models/SharedBudgetSummary.h"

#include "Platform/Decoder.h"

SharedBudgetSummary SharedBudgetSummary::decode(const Decoder &decoder)
{
    // The defaults in the struct do not stand in for missing keys, as each field is set here.
    return {.id = decoder.decode<QString>("id"),
            .name = decoder.decode<QString>("name"),
            .category = decoder.decode<QString>("category"),
            .currency = decoder.decode<QString>("currency"),
            .limit = decoder.decode<QString>("limit"),
            .spent = decoder.decode<QString>("spent"),
            .percentUsed = decoder.decode<int>("percentUsed"),
            .period = decoder.decodeIfPresent<QString>("period"),
            .periodStart = decoder.decode<QString>("periodStart"),
            .periodEnd = decoder.decode<QString>("periodEnd"),
            .daysLeft = decoder.decode<int>("daysLeft"),
            .memberCount = decoder.decode<int>("memberCount"),
            .isOwner = decoder.decode<bool>("isOwner"),
            .access = decoder.decode<SharedBudgetAccess>("access")};
}

/*
 * Reads the summary from its JSON object, with "nextConfirmed" decoded as a full RecurringExpense
 * when it is there, under that type's own rules.
 */
#include "Models/RecurringExpenseSummary.h"

#include "Platform/Decoder.h"

RecurringExpenseSummary RecurringExpenseSummary::decode(const Decoder &decoder)
{
    return {.totalConfirmedThisMonth = decoder.decode<QString>("totalConfirmedThisMonth"),
            .nextConfirmed = decoder.decodeIfPresent<RecurringExpense>("nextConfirmed"),
            .unconfirmedCount = decoder.decodeIfPresent<int>("unconfirmedCount"),
            .unconfirmedMessage = decoder.decodeIfPresent<QString>("unconfirmedMessage")};
}

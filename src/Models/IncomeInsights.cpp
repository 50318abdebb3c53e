/*
 * Decodes the inferred income by position; the three optional texts in the middle share a type, so
 * they must keep the members' order.
 */
#include "Models/IncomeInsights.h"

#include "Platform/Decoder.h"

IncomeInsights IncomeInsights::decode(const Decoder &decoder)
{
    return {decoder.decode<QString>("sourceLabel"),
            decoder.decodeIfPresent<QString>("inferredNetPay"),
            decoder.decodeIfPresent<QString>("payCycle"),
            decoder.decodeIfPresent<QString>("nextPayDate"),
            decoder.decodeIfPresent<double>("confidenceScore")};
}

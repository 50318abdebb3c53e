/*
 * Reads one bill of a pay period from its JSON object, leaving the four optional members empty
 * when their keys are absent or null.
 */
#include "Models/PeriodUpcomingBill.h"

#include "Platform/Decoder.h"

PeriodUpcomingBill PeriodUpcomingBill::decode(const Decoder &decoder)
{
    // Filled by position, in the struct's declaration order. "amount" and "totalInPeriod" are
    // neighbouring texts, so exchanging them would go unnoticed by the compiler.
    return {decoder.decode<QString>("id"),
            decoder.decode<QString>("merchantName"),
            decoder.decodeIfPresent<QString>("category"),
            decoder.decodeIfPresent<QString>("categoryLabel"),
            decoder.decode<QString>("frequency"),
            decoder.decode<bool>("confirmed"),
            decoder.decode<QString>("nextDueDate"),
            decoder.decode<int>("occurrencesInPeriod"),
            decoder.decode<QString>("amount"),
            decoder.decode<QString>("totalInPeriod"),
            decoder.decodeIfPresent<QString>("originalAmount"),
            decoder.decodeIfPresent<QString>("originalCurrency")};
}

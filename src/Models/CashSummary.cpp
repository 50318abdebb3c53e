/*
 * Reads one direction's total and its list of events.
 */
#include "Models/CashSummary.h"

#include "Platform/Decoder.h"

CashSummary CashSummary::decode(const Decoder &decoder)
{
    return {decoder.decode<double>("total"), decoder.decode<QList<CashEvent>>("breakdown")};
}

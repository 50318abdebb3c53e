/*
 * Reads one income line; the four texts fill the members in order of declaration.
 */
#include "Models/PeriodIncomeItem.h"

#include "Platform/Decoder.h"

PeriodIncomeItem PeriodIncomeItem::decode(const Decoder &decoder)
{
    return {decoder.decode<QString>("label"), decoder.decode<QString>("projected"),
            decoder.decode<QString>("actual"), decoder.decode<QString>("excess")};
}

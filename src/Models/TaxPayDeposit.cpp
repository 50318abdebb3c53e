/*
 * Reads the deposit matched to a pay; all four fields are required, and the date and amount stay
 * text.
 */
#include "Models/TaxPayDeposit.h"

#include "Platform/Decoder.h"

TaxPayDeposit TaxPayDeposit::decode(const Decoder &decoder)
{
    return {.id = decoder.decode<QString>("id"),
            .date = decoder.decode<QString>("date"),
            .name = decoder.decode<QString>("name"),
            .amount = decoder.decode<QString>("amount")};
}

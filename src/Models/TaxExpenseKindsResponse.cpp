/*
 * Reads the list of expense kinds from its single required key.
 */
#include "Models/TaxExpenseKindsResponse.h"

#include "Platform/Decoder.h"

TaxExpenseKindsResponse TaxExpenseKindsResponse::decode(const Decoder &decoder)
{
    return {.kinds = decoder.decode<QList<TaxExpenseKind>>("kinds")};
}

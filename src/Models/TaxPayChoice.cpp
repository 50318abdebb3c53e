/*
 * Reads one answer choice; its key and label are both required.
 */
#include "Models/TaxPayChoice.h"

#include "Platform/Decoder.h"

TaxPayChoice TaxPayChoice::decode(const Decoder &decoder)
{
    return {.key = decoder.decode<QString>("key"), .label = decoder.decode<QString>("label")};
}

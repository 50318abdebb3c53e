/*
 * Reads the required count that answers a save of picks.
 */
#include "Models/TaxPicksResponse.h"

#include "Platform/Decoder.h"

TaxPicksResponse TaxPicksResponse::decode(const Decoder &decoder)
{
    return {.count = decoder.decode<int>("count")};
}

/*
 * Reads the list of occupations from its single required key.
 */
#include "Models/TaxOccupationsResponse.h"

#include "Platform/Decoder.h"

TaxOccupationsResponse TaxOccupationsResponse::decode(const Decoder &decoder)
{
    return {.occupations = decoder.decode<QList<TaxOccupation>>("occupations")};
}

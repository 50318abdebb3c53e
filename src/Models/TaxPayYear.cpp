/*
 * Reads one financial year; its first and last day stay text.
 */
#include "Models/TaxPayYear.h"

#include "Platform/Decoder.h"

TaxPayYear TaxPayYear::decode(const Decoder &decoder)
{
    return {.fyStart = decoder.decode<QString>("fyStart"),
            .fyEnd = decoder.decode<QString>("fyEnd")};
}

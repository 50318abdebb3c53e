/*
 * Reads one forecast day by position; the three figures share a type, so their order matters.
 */
#include "Models/ForecastPoint.h"

#include "Platform/Decoder.h"

ForecastPoint ForecastPoint::decode(const Decoder &decoder)
{
    return {decoder.decode<QString>("date"), decoder.decode<double>("balance"),
            decoder.decode<double>("cashIn"), decoder.decode<double>("cashOut")};
}

/*
 * Reads one alert in member order; the three leading texts share a type, so a swap would still
 * compile.
 */
#include "Models/ForecastAlert.h"

#include "Platform/Decoder.h"

ForecastAlert ForecastAlert::decode(const Decoder &decoder)
{
    return {decoder.decode<QString>("type"), decoder.decode<QString>("message"),
            decoder.decode<QString>("date"), decoder.decode<double>("shortfall")};
}

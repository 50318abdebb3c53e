/*
 * Reads one expected movement by position; only "date" may be missing.
 */
#include "Models/CashEvent.h"

#include "Platform/Decoder.h"

CashEvent CashEvent::decode(const Decoder &decoder)
{
    return {decoder.decode<QString>("label"), decoder.decode<double>("amount"),
            decoder.decode<QString>("type"), decoder.decodeIfPresent<QString>("date")};
}

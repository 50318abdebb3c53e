#include "Models/MoneyMoment.h"

#include "Platform/Decoder.h"

MoneyMoment MoneyMoment::decode(const Decoder &decoder)
{
    // Filled by position; all three are texts, so a swap would still compile.
    return {decoder.decode<QString>("type"), decoder.decode<QString>("title"),
            decoder.decode<QString>("body")};
}

// The answer to saving picks.
#pragma once

class Decoder;

struct TaxPicksResponse
{
    int count = 0;

    static TaxPicksResponse decode(const Decoder &decoder);

    friend bool operator==(const TaxPicksResponse &, const TaxPicksResponse &) = default;
};

// A financial year the pay ledger can show, identified by its first day.
#pragma once

#include <QString>

class Decoder;

struct TaxPayYear
{
    QString fyStart;
    QString fyEnd;

    static TaxPayYear decode(const Decoder &decoder);

    friend bool operator==(const TaxPayYear &, const TaxPayYear &) = default;
};

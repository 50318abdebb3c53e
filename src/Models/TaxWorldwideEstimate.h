// The worldwide-income estimate. Every figure but the days, the home tax's source and the
// disclaimer is a decimal amount as text.
#pragma once

#include <QString>

class Decoder;

struct TaxWorldwideEstimate
{
    QString fyStart;
    QString fyEnd;
    QString homeIncome;
    QString usIncome;
    QString worldwideIncome;
    QString exclusion;
    QString usTax;
    QString homeTaxPaid;
    // "entered" when homeTaxPaid is the figure the request gave.
    QString homeTaxSource;
    QString foreignTaxCredit;
    QString usTaxAfterCredit;
    QString disclaimer;

    static TaxWorldwideEstimate decode(const Decoder &decoder);

    friend bool operator==(const TaxWorldwideEstimate &, const TaxWorldwideEstimate &) = default;
};

// The round-up taken from a purchase.
#pragma once

#include <QString>

class Decoder;

struct TransactionRoundup
{
    // Decimal text, in `currency`.
    QString amount;
    QString currency;
    bool invested = false;

    // Every member is required.
    static TransactionRoundup decode(const Decoder &decoder);

    friend bool operator==(const TransactionRoundup &, const TransactionRoundup &) = default;
};

// One page of claimable transactions.
#pragma once

#include "Models/TaxClaimableTransaction.h"

#include <QList>
#include <QString>

#include <optional>

class Decoder;

struct TaxClaimablePage
{
    // What the service counts; whether more pages follow is told by next alone.
    int count = 0;
    // Present while more pages follow.
    std::optional<QString> next;
    QList<TaxClaimableTransaction> results;

    static TaxClaimablePage decode(const Decoder &decoder);

    friend bool operator==(const TaxClaimablePage &, const TaxClaimablePage &) = default;
};

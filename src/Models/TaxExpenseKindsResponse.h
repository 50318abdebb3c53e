// The kinds of work expense, in the service's order.
#pragma once

#include "Models/TaxExpenseKind.h"

#include <QList>

class Decoder;

struct TaxExpenseKindsResponse
{
    QList<TaxExpenseKind> kinds;

    static TaxExpenseKindsResponse decode(const Decoder &decoder);

    friend bool operator==(const TaxExpenseKindsResponse &, const TaxExpenseKindsResponse &)
            = default;
};

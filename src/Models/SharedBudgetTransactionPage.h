// One page of the purchases a shared budget counts in one period.
#pragma once

#include "Models/SharedBudgetTransaction.h"

#include <QList>
#include <QString>

#include <optional>

class Decoder;

struct SharedBudgetTransactionPage
{
    // The budget's currency, in which every amount of the page is written.
    QString currency;
    // The first and last day of the period the page covers.
    QString periodStart;
    QString periodEnd;
    // How many transactions the period holds over all its pages.
    int count = 0;
    // Where the next page starts; none on the last page.
    std::optional<int> nextOffset;
    // In the service's order.
    QList<SharedBudgetTransaction> transactions;

    // "currency", "periodStart", "periodEnd" and "transactions" are required (one transaction that
    // does not decode fails the page); "count" is the number of transactions on this page when
    // absent or null; "nextOffset" may be absent or null.
    static SharedBudgetTransactionPage decode(const Decoder &decoder);

    friend bool operator==(const SharedBudgetTransactionPage &, const SharedBudgetTransactionPage &)
            = default;
};

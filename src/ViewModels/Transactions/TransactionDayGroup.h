// One day of a month's transaction list.
#pragma once

#include "ViewModels/Transactions/TransactionSubset.h"

#include <QDate>
#include <QList>
#include <QTimeZone>

struct TransactionDayGroup
{
    // The day in the zone the group was built in (its start is that day's first moment there);
    // identifies the group. A day rather than an instant, so that thousands of groups build no
    // date-time of their own.
    QDate id;
    // Newest first; transactions of one moment (days written without a time) in list order.
    TransactionSubset transactions;
    // Credits added and every other type subtracted, exactly, then taken to cents with halves
    // away from zero; the nearest double of that, infinite when the sum outgrew any figure.
    double net = 0;
};

// The day groups of a list, newest day first, the day of a moment being its day in the zone.
// Dates and amounts are read as the summary builders read them (TransactionSummaryBuilders.h): a
// date that does not read leaves its transaction out of every group, and an amount that does not
// read adds nothing to the net.
QList<TransactionDayGroup> groupTransactionsByDay(const QList<Transaction> &transactions,
                                                  const QTimeZone &timeZone);

// The days of a list's transactions in one time zone, read once for the builders that go day by
// day (the day groups and the daily series).
#pragma once

#include "Models/DaysInZone.h"
#include "Models/Transaction.h"
#include "Platform/Decimal.h"

#include <QList>

#include <vector>

// What the day builders read of one transaction.
struct DatedPosition
{
    qint64 julianDay;
    // Milliseconds since the epoch, as parseServerMSecsSinceEpoch reads the date.
    qint64 instant;
    // In the list.
    qsizetype position;
    // As WireMoney reads it; 0 when it does not read.
    Decimal amount;
    // Of type "credit", exactly.
    bool isCredit;
};

// Every transaction whose date reads, oldest day first and, within a day, in list order. Each is
// read in list order, once, so that the builders visit the list's memory in one sweep.
std::vector<DatedPosition> transactionsByDay(const QList<Transaction> &transactions,
                                             DaysInZone &days);
// The number of days in a list ordered by day, as transactionsByDay orders it.
qsizetype dayCount(const std::vector<DatedPosition> &dated);

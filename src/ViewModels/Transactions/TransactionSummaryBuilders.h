// The views the transaction screens draw, derived from a list of transactions: the months the
// transactions fall in, one month's transactions, the month's summary and its daily series.
// Pure functions of their arguments, safe on any thread.
//
// They read only a transaction's date, amount, type, category and label. A date is read as
// parseServerDate reads it, and its day and month are those of that moment in the given time
// zone (the system's where none is given); a day written without a time is that day in the
// zone, east or west of UTC. A transaction whose date does not read falls in no month and on no
// day. An amount is read as WireMoney reads it (the whole text, no blanks, no grouping, no
// "nan"); what does not read adds nothing, and what reads is added exactly as it is, sign and
// currency untouched. A total is the nearest double of the exact sum.
#pragma once

#include "Models/Transaction.h"
#include "ViewModels/Transactions/TransactionSummaries.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QTimeZone>

#include <optional>

// The first instant of each month a transaction falls in, in the system's time zone, newest
// first, each once.
QList<QDateTime> transactionMonths(const QList<Transaction> &transactions);
// The first instant of the month of the latest transaction, in the system's time zone; none when
// no date reads.
std::optional<QDateTime> newestTransactionMonth(const QList<Transaction> &transactions);
// The transactions that fall in the month of `dateInMonth` (same year and month in the zone), in
// list order.
QList<Transaction> transactionsInMonth(const QList<Transaction> &transactions,
                                       const QDateTime &dateInMonth, const QTimeZone &timeZone);
// The positions in the list of the transactions of each month, keyed by the month's first day in
// the zone, in list order: reading every date once, so that choosing a month afterwards costs
// that month alone.
QHash<QDate, QList<qsizetype>> transactionPositionsByMonth(const QList<Transaction> &transactions,
                                                           const QTimeZone &timeZone);

// The totals and category groups of a list (in practice one month's; nothing is left out by
// date). A transaction without a category is grouped under "Other"; an empty category is a key
// of its own.
MonthSummary summarizeMonth(const QList<Transaction> &transactions);

// Each day on which a transaction falls, oldest first: "credit" amounts as income, every other
// type as expenses, an amount that does not read as 0. Days without transactions are absent.
QList<DailySpend> buildDailySpends(const QList<Transaction> &transactions,
                                   const QTimeZone &timeZone);

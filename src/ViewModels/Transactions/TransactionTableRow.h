// What one row of the transactions table shows and sorts by, read once from its transaction. The
// row holds its transaction's place in the table's list rather than a copy of it.
#pragma once

#include "Models/Transaction.h"

#include <QDateTime>
#include <QString>

#include <limits>
#include <optional>

struct TransactionTableRow
{
    // Sorts before any real date: a date that does not read counts as the oldest.
    static constexpr qint64 distantPast = std::numeric_limits<qint64>::min();

    // The transaction's place in the list the row was read from.
    qsizetype position = 0;
    // The moment of transactionDate as parseServerDate reads it, in milliseconds since the
    // epoch; distantPast when it does not read.
    qint64 date = distantPast;
    // The merchant's name when the service sent one (even empty), else the description, else
    // "Transaction" in the application's language.
    QString merchant;
    // Empty without a category; else the service's label when it holds more than blanks, else
    // the listed name of the key, else the key.
    QString category;
    // The account's name, else the institution, else empty.
    QString account;
    // The amount text read as a number (0 when it does not read), positive for a credit and
    // negative for any other type.
    double amount = 0;
    // The medium date of its day in the system's time zone, in the locale the row was labelled
    // in; empty when the date does not read. Made once with the row, not by each cell that shows
    // it as the table lays its cells out.
    QString dateText;
    // The amount after its sign, in the display currency and the locale the row was labelled
    // in; made with the row as its date text is.
    QString amountText;

    static TransactionTableRow from(const Transaction &transaction, qsizetype position = 0);

    std::optional<QDateTime> moment() const;
    // A credit above zero: shown after "+", in the brand's colour; any other amount after "-".
    bool isPositive() const { return amount > 0; }
};

// One row of a day or category section of the transactions screen's month list.
//
// The sign says which way the money went ("+" for a row that counts as incoming, "-" otherwise)
// and the amount follows as its magnitude, so that a debit the service sent as "-20.00" reads
// "-$20.00", never "--$20.00", whichever sign convention the service's amounts follow.
#pragma once

#include "Models/Transaction.h"
#include "ViewModels/KeyedListModel.h"

#include <QLocale>
#include <QString>
#include <QVariant>

#include <array>

struct SectionTransactionRow
{
    QString id;
    // Merchant, else description (an empty one counts); with hasName false the view says
    // "Transaction".
    QString name;
    bool hasName = false;
    // The day and abbreviated month in the locale given; empty when the date does not read.
    QString date;
    QString sign;
    // An amount that does not read counts as 0.
    double magnitude = 0;
    // The Transaction, for its detail and its shared-budget mark.
    QVariant transaction;

    static SectionTransactionRow from(const Transaction &transaction, bool isIncome,
                                      const QLocale &locale);
    static std::array<ListRole<SectionTransactionRow>, 7> roles();
};

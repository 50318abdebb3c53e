// One row of a day or category section of the transactions screen's month list.
//
// The sign says which way the money went ("+" for a row that counts as incoming, "-" otherwise)
// and the amount follows as its magnitude, so that a debit the service sent as "-20.00" reads
// "-$20.00", never "--$20.00", whichever sign convention the service's amounts follow.
#pragma once

#include "Models/DaysInZone.h"
#include "Models/Transaction.h"
#include "ViewModels/KeyedListModel.h"

#include <QHash>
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

    // The date labels of the rows made together, in one locale: a month's rows fall on some
    // thirty days, and each day's label is formatted once.
    class DayLabels
    {
    public:
        explicit DayLabels(const QLocale &locale);

        // The day and abbreviated month of the transaction's day in the system's time zone;
        // empty when its date does not read.
        QString labelOf(const Transaction &transaction);

    private:
        QLocale m_locale;
        DaysInZone m_days;
        // By Julian day.
        QHash<qint64, QString> m_labels;
    };

    static SectionTransactionRow from(const Transaction &transaction, bool isIncome,
                                      DayLabels &dates);
    static std::array<ListRole<SectionTransactionRow>, 7> roles();

    friend bool operator==(const SectionTransactionRow &, const SectionTransactionRow &) = default;
};

// What one transaction row of a recurring charge's detail shows: the category's symbol, a name,
// the day and the amount spent. The amount is always money out, written "-" before its
// magnitude, so an amount the service sent negative never reads "--".
#pragma once

#include "Models/Transaction.h"
#include "ViewModels/KeyedListModel.h"

#include <QColor>
#include <QString>
#include <QVariant>

#include <array>

struct RecurringTransactionEntry
{
    QString id;
    // The merchant when one came (an empty one too), else the description; hasName false when
    // neither came: the view says "Transaction".
    QString name;
    bool hasName = false;
    // The service's date text.
    QString date;
    // 0 when the amount is not one whole wire number.
    double magnitude = 0;
    // The budget category's symbol, or "repeat" when the category matches none.
    QString symbol;
    // The category's colour in each appearance; invalid without a category: the view draws the
    // symbol in the secondary colour.
    QColor tintLight;
    QColor tintDark;
    // The Transaction, for its link and its shared-budget mark.
    QVariant transaction;
    // The list's last row, which has no divider under it.
    bool isLast = false;

    static RecurringTransactionEntry from(const Transaction &transaction);
    // The rows of the transactions in order, the last one marked.
    static QList<RecurringTransactionEntry> list(const QList<Transaction> &transactions);
    static std::array<ListRole<RecurringTransactionEntry>, 10> roles();
};

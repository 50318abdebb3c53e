// One transaction on a tag's screen: its name, its day and its amount in the display currency,
// signed by its direction.
#pragma once

#include "Models/Transaction.h"
#include "ViewModels/KeyedListModel.h"

#include <QString>

#include <array>

struct TagTransactionRow
{
    QString id;
    // The merchant, else the description, else "Transaction"; as the service sent it.
    QString name;
    // The day and month, or the date text as sent when it does not read as a date.
    QString dateText;
    QString amountText;
    bool isDebit = false;
    // What the row opens in the inspector.
    Transaction transaction;

    static TagTransactionRow from(const Transaction &transaction, const QString &displayCurrency);
    static std::array<ListRole<TagTransactionRow>, 6> roles();
};

// What one row of the home screen's recent transactions shows. The sign comes from the type
// alone ("-" for "debit", "+" for any other) and the amount is shown as its magnitude, so a
// debit the service sent as "-12.50" reads "-$12.50", never "--$12.50". An amount that is not
// one whole wire number ("nan", "inf", "") counts as 0.
#pragma once

#include "Models/Transaction.h"
#include "ViewModels/KeyedListModel.h"

#include <QColor>
#include <QString>
#include <QVariant>

#include <array>

struct HomeTransactionRow
{
    QString id;
    // Merchant, else description; empty with hasName false when neither came: the view says
    // "Transaction".
    QString name;
    bool hasName = false;
    // The service's date text; the view shows its day and month, or the text when it is none.
    QString date;
    QString sign;
    double magnitude = 0;
    bool isDebit = false;
    bool hasOriginal = false;
    double originalMagnitude = 0;
    QString originalCurrency;
    QString symbol;
    // The category's colour in each appearance; invalid when no category matched, and for
    // income, which the view draws in the brand colour.
    QColor tintLight;
    QColor tintDark;
    bool isIncome = false;
    // The Transaction, for its link and its shared-budget mark.
    QVariant transaction;

    static HomeTransactionRow from(const Transaction &transaction);
    static std::array<ListRole<HomeTransactionRow>, 15> roles();
};

// What one row of the home screen's recent transactions shows. The sign comes from the type
// alone ("-" for "debit", "+" for any other) and the amount is shown as its magnitude, so a
// debit the service sent as "-12.50" reads "-$12.50", never "--$12.50". An amount that is not
// one whole wire number ("nan", "inf", "") counts as 0. A list that hands a delegate the whole row
// as one value gives it this gadget, whose members QML reads by the roles' names.
#pragma once

#include "Models/Transaction.h"
#include "ViewModels/KeyedListModel.h"

#include <QColor>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <array>

struct HomeTransactionRow
{
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(bool hasName MEMBER hasName)
    Q_PROPERTY(QString date MEMBER date)
    Q_PROPERTY(QString sign MEMBER sign)
    Q_PROPERTY(double magnitude MEMBER magnitude)
    Q_PROPERTY(bool isDebit MEMBER isDebit)
    Q_PROPERTY(bool hasOriginal MEMBER hasOriginal)
    Q_PROPERTY(double originalMagnitude MEMBER originalMagnitude)
    Q_PROPERTY(QString originalCurrency MEMBER originalCurrency)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QColor tintLight MEMBER tintLight)
    Q_PROPERTY(QColor tintDark MEMBER tintDark)
    Q_PROPERTY(bool isIncome MEMBER isIncome)
    Q_PROPERTY(QVariant transaction MEMBER transaction)

public:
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

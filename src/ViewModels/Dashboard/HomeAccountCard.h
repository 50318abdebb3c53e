// What one account card of the home screen shows, read from the account's texts. Amounts stay
// numbers for the view to format in the language and display currency of the moment; a balance
// that does not read as money ("nan", "inf", " 12") counts as unreadable and hands the
// figure to the unconverted balance.
#pragma once

#include "Models/BankAccount.h"
#include "ViewModels/KeyedListModel.h"

#include <QString>
#include <QVariant>

#include <array>

struct HomeAccountCard
{
    QString id;
    // Empty with hasInstitution false when the service named none: the view says "Bank".
    QString institution;
    bool hasInstitution = false;
    QString accountName;
    // "••• " and the last four characters of the masked number; empty without one.
    QString maskedTail;
    // The type's word in the chosen language (accountTypeWord()): "Credit Card".
    QString typeLabel;
    bool hasBalance = false;
    double balance = 0;
    // Below zero: the converted balance when it reads, else the balance in the account's own
    // currency.
    bool isNegative = false;
    // The balance in the account's own currency, when the service sent one that reads.
    bool hasOriginal = false;
    double originalBalance = 0;
    QString originalCurrency;
    // The BankAccount, for the unconverted balance.
    QVariant account;

    static HomeAccountCard from(const BankAccount &account);
    static std::array<ListRole<HomeAccountCard>, 13> roles();

    friend bool operator==(const HomeAccountCard &, const HomeAccountCard &) = default;
};

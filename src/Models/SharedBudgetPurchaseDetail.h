// One purchase of a shared budget as the purchase screens show it, made on this side from a
// transaction of a budget's page: the amounts read as numbers, the member reduced to a name.
#pragma once

#include "Models/SharedBudgetTransaction.h"
#include "Platform/Decimal.h"

#include <QString>

#include <optional>

struct SharedBudgetPurchaseDetail
{
    QString id;
    std::optional<QString> merchant;
    QString date;
    // In the budget's currency.
    std::optional<Decimal> amount;
    QString currency;
    // In the currency of the purchase itself.
    std::optional<Decimal> originalAmount;
    std::optional<QString> originalCurrency;
    std::optional<QString> category;
    // The display name of the member whose transaction it is.
    QString addedBy;
    bool isRefund = false;

    // With the currency of the page the transaction came in. An amount that is absent or not
    // plain decimal text with a full stop, whatever the locale, is left out; nothing else is lost.
    static SharedBudgetPurchaseDetail from(const SharedBudgetTransaction &transaction,
                                           const QString &currency);

    // The amounts compare as numbers: "12.5" and "12.50" are the same purchase.
    friend bool operator==(const SharedBudgetPurchaseDetail &, const SharedBudgetPurchaseDetail &)
            = default;
};

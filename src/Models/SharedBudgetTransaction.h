// One purchase or refund a shared budget counts, as its list of purchases shows it. Amounts stay
// the decimal text the service sent; the date stays text too.
#pragma once

#include "Models/SharedBudgetTransactionMember.h"

#include <QString>

#include <optional>

class Decoder;

struct SharedBudgetTransaction
{
    // Linking and unlinking name the transaction by it.
    QString id;
    // The signed-in user's own transaction.
    bool isMine = false;
    SharedBudgetTransactionMember member;
    std::optional<QString> merchant;
    QString date;
    // In the budget's currency; none while the service knows no exchange rate for it.
    std::optional<QString> amount;
    // In the currency of the purchase itself.
    std::optional<QString> originalAmount;
    std::optional<QString> originalCurrency;
    // A category key.
    std::optional<QString> category;
    // A refund gives an amount back instead of spending it.
    bool isRefund = false;
    // For a refund, the id of the purchase it refunds.
    std::optional<QString> refundOf;

    // "id", "member" and "date" are required; "isMine" and "isRefund" are false when absent or
    // null; the others may be absent or null.
    static SharedBudgetTransaction decode(const Decoder &decoder);

    friend bool operator==(const SharedBudgetTransaction &, const SharedBudgetTransaction &)
            = default;
};

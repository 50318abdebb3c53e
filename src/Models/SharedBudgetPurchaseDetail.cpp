/*
 * Flattens a transaction into what the purchase screens need, turning both amounts from text into
 * numbers through WireMoney. The transaction's isMine and refundOf are not carried over.
 */
#include "Models/SharedBudgetPurchaseDetail.h"
#include "Shared/WireMoney.h"

namespace {

std::optional<Decimal> amountOf(const std::optional<QString> &text)
{
    return WireMoney::read(text);
}

} // namespace

SharedBudgetPurchaseDetail
SharedBudgetPurchaseDetail::from(const SharedBudgetTransaction &transaction,
                                 const QString &currency)
{
    // The transaction names only its original currency, so the currency of amount has to come from
    // the caller.
    return {.id = transaction.id,
            .merchant = transaction.merchant,
            .date = transaction.date,
            .amount = amountOf(transaction.amount),
            .currency = currency,
            .originalAmount = amountOf(transaction.originalAmount),
            .originalCurrency = transaction.originalCurrency,
            .category = transaction.category,
            .addedBy = transaction.member.displayName,
            .isRefund = transaction.isRefund};
}

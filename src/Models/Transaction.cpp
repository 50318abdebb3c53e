#include "Models/Transaction.h"

#include "Platform/Decoder.h"

#include <algorithm>

Transaction Transaction::decode(const Decoder &decoder)
{
    return {
            .id = decoder.decode<QString>("id"),
            .transactionDate = decoder.decode<QString>("transactionDate"),
            .amount = decoder.decode<QString>("amount"),
            .currency = decoder.decodeIfPresent<QString>("currency"),
            .originalAmount = decoder.decodeIfPresent<QString>("originalAmount"),
            .originalCurrency = decoder.decodeIfPresent<QString>("originalCurrency"),
            .transactionType = decoder.decode<QString>("transactionType"),
            .description = decoder.decodeIfPresent<QString>("description"),
            .merchantName = decoder.decodeIfPresent<QString>("merchantName"),
            .category = decoder.decodeIfPresent<QString>("category"),
            .categoryLabel = decoder.decodeIfPresent<QString>("categoryLabel"),
            .isIncome = decoder.decode<bool>("isIncome"),
            .accountId = decoder.decodeIfPresent<QString>("accountId"),
            .accountName = decoder.decodeIfPresent<QString>("accountName"),
            .institution = decoder.decodeIfPresent<QString>("institution"),
            .roundup = decoder.decodeIfPresent<TransactionRoundup>("roundup"),
            .originalCategory = decoder.decodeIfPresent<QString>("originalCategory"),
            .isRecategorised = decoder.decodeIfPresent<bool>("isRecategorised"),
            .tags = decoder.decodeIfPresent<QList<TransactionTagRef>>("tags"),
            .sharedBudgetId = decoder.decodeIfPresent<QString>("sharedBudgetId"),
    };
}

void replaceTransaction(QList<Transaction> &transactions, const Transaction &transaction)
{
    const auto match
            = std::find_if(transactions.begin(), transactions.end(),
                           [&](const Transaction &held) { return held.id == transaction.id; });
    if (match != transactions.end())
        *match = transaction;
}

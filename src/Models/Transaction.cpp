#include "Models/Transaction.h"

#include "Platform/Decoder.h"
#include "Platform/WireNumber.h"

#include <algorithm>

Transaction Transaction::decode(const Decoder &decoder)
{
    Transaction transaction {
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
    transaction.readTexts();
    return transaction;
}

void Transaction::readTexts()
{
    readings = {.date = ServerDateReading(transactionDate),
                .amount = WireNumber::parseDouble(amount),
                .isRead = true};
}

std::optional<qint64> Transaction::msecsSinceEpoch(const QTimeZone &zone) const
{
    return readings.isRead ? readings.date.msecsSinceEpoch(zone)
                           : parseServerMSecsSinceEpoch(transactionDate, zone);
}

std::optional<qint64> Transaction::msecsSinceEpoch() const
{
    return readings.isRead ? readings.date.msecsSinceEpoch()
                           : parseServerMSecsSinceEpoch(transactionDate);
}

std::optional<double> Transaction::amountValue() const
{
    return readings.isRead ? readings.amount : WireNumber::parseDouble(amount);
}

void replaceTransaction(QList<Transaction> &transactions, const Transaction &transaction)
{
    const auto match
            = std::find_if(transactions.begin(), transactions.end(),
                           [&](const Transaction &held) { return held.id == transaction.id; });
    if (match != transactions.end())
        *match = transaction;
}

#include "Models/Transaction.h"

#include "Platform/Decoder.h"
#include "Shared/AppLanguage.h"
#include "Shared/WireMoney.h"

#include <algorithm>

// A long history names the same few accounts, categories, merchants and shared budgets in every
// transaction: those texts are held once (TextPool, through Decoder::decodeShared), which keeps a
// history of a hundred thousand transactions tens of megabytes smaller and reads each repeat
// without a copy.
Transaction Transaction::decode(const Decoder &decoder)
{
    const auto shared = [&decoder](const char *key) {
        return decoder.decodeSharedIfPresent(key);
    };
    // The texts each transaction has alone, in one block: apart, their three allocations' headers
    // and rounding take nearly as much memory as their characters.
    auto [id, transactionDate, amount]
            = decoder.decodeTogether({"id", "transactionDate", "amount"});
    Transaction transaction {
            .id = std::move(id),
            .transactionDate = std::move(transactionDate),
            .amount = std::move(amount),
            .currency = shared("currency"),
            .originalAmount = decoder.decodeIfPresent<QString>("originalAmount"),
            .originalCurrency = shared("originalCurrency"),
            .transactionType = decoder.decodeShared("transactionType"),
            .description = shared("description"),
            .merchantName = shared("merchantName"),
            .category = shared("category"),
            .categoryLabel = shared("categoryLabel"),
            .isIncome = decoder.decode<bool>("isIncome"),
            .accountId = shared("accountId"),
            .accountName = shared("accountName"),
            .institution = shared("institution"),
            .roundup = decoder.decodeIfPresent<TransactionRoundup>("roundup"),
            .originalCategory = shared("originalCategory"),
            .isRecategorised = decoder.decodeIfPresent<bool>("isRecategorised"),
            .tags = decoder.decodeIfPresent<QList<TransactionTagRef>>("tags"),
            .sharedBudgetId = shared("sharedBudgetId"),
    };
    transaction.readTexts();
    return transaction;
}

void Transaction::readTexts()
{
    readings = {.date = ServerDateReading(transactionDate),
                .isRead = true,
                .amount = WireMoney::read(amount)};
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

std::optional<Decimal> Transaction::amountValue() const
{
    return readings.isRead ? readings.amount : WireMoney::read(amount);
}

Decimal Transaction::amountCountingUnreadableAsZero() const
{
    return amountValue().value_or(Decimal());
}

bool isPurchase(const Transaction &transaction)
{
    return transaction.transactionType == u"debit" && !transaction.isIncome;
}

QString transactionName(const Transaction &transaction)
{
    if (transaction.merchantName)
        return *transaction.merchantName;
    if (transaction.description)
        return *transaction.description;
    return AppLanguage::localized("Transaction", "a movement of money");
}

void replaceTransaction(QList<Transaction> &transactions, const Transaction &transaction)
{
    const auto match
            = std::find_if(transactions.begin(), transactions.end(),
                           [&](const Transaction &held) { return held.id == transaction.id; });
    if (match != transactions.end())
        *match = transaction;
}

/*
 * Turns the service's transaction into a cache row and back, and updates a row's category in
 * place. The constructor replaces absent or unreadable values with defaults, and transaction()
 * gives those defaults back as if the service had sent them. The signed amount is split into a
 * size and a direction taken from the type, not from the sign.
 */
#include "Models/CachedTransaction.h"

#include "Models/CacheReading.h"
#include "Models/Transaction.h"
#include "Shared/WireMoney.h"

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// Shared by the constructor and applyCategory(), so both store the same word for a missing
// category. A category that is present but empty stays empty.
QString categoryOf(const Transaction &transaction)
{
    return transaction.category.value_or(u"Uncategorised"_s);
}

} // namespace

// An amount of "-12.50" with type "debit" gives 12.5 and isDebit true.
CachedTransaction::CachedTransaction(const Transaction &transaction, qint64 index)
    : id(transaction.id)
    , accountId(transaction.accountId.value_or(QString()))
    , amount(WireMoney::readCountingUnreadableAsZero(transaction.amount).abs().toDouble())
    , isDebit(transaction.transactionType == u"debit"_s)
    , transactionDescription(transaction.description.value_or(QString()))
    , merchantName(
              transaction.merchantName.value_or(transaction.description.value_or(u"Unknown"_s)))
    , category(categoryOf(transaction))
    , categoryLabel(transaction.categoryLabel)
    , isIncome(transaction.isIncome)
    , currency(transaction.currency.value_or(u"AUD"_s))
    , position(index)
    , originalCategory(transaction.originalCategory)
    , isRecategorised(transaction.isRecategorised)
    , cachedAt(QDateTime::currentDateTimeUtc())
{
    // Set in the body because transactionDate is declared, and so initialised, before cachedAt: an
    // initialiser falling back on cachedAt would read it too early.
    transactionDate
            = CacheReading::internetDateTime(transaction.transactionDate).value_or(cachedAt);
}

Transaction CachedTransaction::transaction() const
{
    // Any stored type other than "debit" comes back as "credit".
    return {
            .id = id,
            .transactionDate = CacheReading::internetDateTimeText(transactionDate),
            .amount = CacheReading::figureText(amount),
            .currency = currency,
            .transactionType = isDebit ? u"debit"_s : u"credit"_s,
            .description = transactionDescription,
            .merchantName = merchantName,
            .category = category,
            .categoryLabel = categoryLabel,
            .isIncome = isIncome,
            .originalCategory = originalCategory,
            .isRecategorised = isRecategorised,
    };
}

void CachedTransaction::applyCategory(const Transaction &transaction)
{
    category = categoryOf(transaction);
    categoryLabel = transaction.categoryLabel;
    originalCategory = transaction.originalCategory;
    isRecategorised = transaction.isRecategorised;
}

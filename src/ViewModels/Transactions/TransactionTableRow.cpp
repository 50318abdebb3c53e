/*
 * Reads a transaction into the values a table row sorts by, and turns its stored date back into a
 * moment. from() leaves dateText and amountText empty.
 */
#include "ViewModels/Transactions/TransactionTableRow.h"

#include "Models/CategoryDisplayName.h"

using namespace Qt::StringLiterals;

TransactionTableRow TransactionTableRow::from(const Transaction &transaction, qsizetype position)
{
    TransactionTableRow row;
    row.position = position;
    row.date = transaction.msecsSinceEpoch().value_or(distantPast);
    row.merchant = transactionName(transaction);
    if (transaction.category)
        row.category = categoryDisplayName(*transaction.category, transaction.categoryLabel);
    row.account = transaction.accountName.value_or(transaction.institution.value_or(QString()));
    // The sign comes from the type alone: an amount of -12.50 becomes 12.5 for a credit and -12.5
    // for any other type.
    const double magnitude = transaction.amountCountingUnreadableAsZero().abs().toDouble();
    row.amount = transaction.transactionType == u"credit"_s ? magnitude : -magnitude;
    return row;
}

std::optional<QDateTime> TransactionTableRow::moment() const
{
    if (date == distantPast)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(date, Qt::UTC);
}

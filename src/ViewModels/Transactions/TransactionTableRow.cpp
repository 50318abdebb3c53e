#include "ViewModels/Transactions/TransactionTableRow.h"

#include "Models/CategoryDisplayName.h"
#include "Models/ServerDate.h"
#include "Platform/WireNumber.h"
#include "Shared/AppLanguage.h"

#include <cmath>

using namespace Qt::StringLiterals;

TransactionTableRow TransactionTableRow::from(const Transaction &transaction)
{
    TransactionTableRow row;
    row.transaction = transaction;
    row.date = parseServerMSecsSinceEpoch(transaction.transactionDate).value_or(distantPast);
    row.merchant = transaction.merchantName.value_or(
            transaction.description.value_or(AppLanguage::localized("Transaction")));
    if (transaction.category)
        row.category = categoryDisplayName(*transaction.category, transaction.categoryLabel);
    row.account = transaction.accountName.value_or(transaction.institution.value_or(QString()));
    const double magnitude = std::fabs(WireNumber::parseDouble(transaction.amount).value_or(0));
    row.amount = transaction.transactionType == u"credit"_s ? magnitude : -magnitude;
    return row;
}

std::optional<QDateTime> TransactionTableRow::moment() const
{
    if (date == distantPast)
        return std::nullopt;
    return QDateTime::fromMSecsSinceEpoch(date, Qt::UTC);
}

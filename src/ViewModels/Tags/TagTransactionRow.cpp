#include "ViewModels/Tags/TagTransactionRow.h"

#include "Models/ServerDate.h"
#include "Shared/CurrencyFormatting.h"

#include <cmath>

TagTransactionRow TagTransactionRow::from(const Transaction &transaction,
                                          const QString &displayCurrency)
{
    TagTransactionRow row;
    row.id = transaction.id;
    row.name = transactionName(transaction);
    row.dateText = formatServerDate(transaction.transactionDate);
    row.isDebit = transaction.transactionType == u"debit";
    bool readable = false;
    const double amount = transaction.amount.toDouble(&readable);
    // The direction gives the sign, so an amount sent signed never shows two.
    row.amountText = QChar(row.isDebit ? u'-' : u'+')
            + CurrencyFormatting::formatCurrency(readable ? std::abs(amount) : 0.0,
                                                 displayCurrency);
    row.transaction = transaction;
    return row;
}

std::array<ListRole<TagTransactionRow>, 6> TagTransactionRow::roles()
{
    return {listRole<&TagTransactionRow::id>("id"),
            listRole<&TagTransactionRow::name>("name"),
            listRole<&TagTransactionRow::dateText>("dateText"),
            listRole<&TagTransactionRow::amountText>("amountText"),
            listRole<&TagTransactionRow::isDebit>("isDebit"),
            listRole<&TagTransactionRow::transaction>("transaction")};
}

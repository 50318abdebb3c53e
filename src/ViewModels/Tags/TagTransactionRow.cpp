/*
 * Builds one row of a tag's transaction list by formatting the name, date and amount, and keeps
 * the whole transaction beside them.
 */
#include "ViewModels/Tags/TagTransactionRow.h"

#include "Models/ServerDate.h"
#include "Shared/CurrencyFormatting.h"

TagTransactionRow TagTransactionRow::from(const Transaction &transaction,
                                          const QString &displayCurrency)
{
    TagTransactionRow row;
    row.id = transaction.id;
    row.name = transactionName(transaction);
    row.dateText = formatServerDate(transaction.transactionDate);
    // Set before the amount, which takes its sign from it. Any type but the exact text "debit"
    // shows with a plus. A debit sent as "-4.20" loses its own sign in abs() and gets one minus;
    // an unreadable amount counts as zero and still carries a sign.
    row.isDebit = transaction.transactionType == u"debit";
    // The direction gives the sign, so an amount sent signed never shows two.
    row.amountText = QChar(row.isDebit ? u'-' : u'+')
            + CurrencyFormatting::formatCurrency(transaction.amountCountingUnreadableAsZero().abs(),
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

/*
 * Flattens a transaction into the plain values a row draws, settling the fallbacks for name,
 * amount and symbol here. from() handles one transaction without knowing its place; list() adds
 * the mark that depends on the place.
 */
#include "ViewModels/Recurring/RecurringTransactionEntry.h"

#include "Shared/BudgetCategory.h"
#include "Shared/WireMoney.h"

#include <cmath>

using namespace Qt::StringLiterals;

RecurringTransactionEntry RecurringTransactionEntry::from(const Transaction &transaction)
{
    RecurringTransactionEntry entry;
    entry.id = transaction.id;
    // Chosen by presence, not content: an empty merchant name still wins over a filled
    // description.
    const auto name = transaction.merchantName ? transaction.merchantName : transaction.description;
    entry.hasName = name.has_value();
    entry.name = name.value_or(QString());
    entry.date = transaction.transactionDate;
    // The sign goes before the conversion, so "-12.50" and "12.50" both give 12.5.
    entry.magnitude = WireMoney::readCountingUnreadableAsZero(transaction.amount).abs().toDouble();
    if (const auto category = BudgetCategory::matching(transaction.category)) {
        entry.symbol = category->symbolName();
        entry.tintLight = category->color(Palette::ColorScheme::light);
        entry.tintDark = category->color(Palette::ColorScheme::dark);
    } else {
        entry.symbol = u"repeat"_s;
    }
    entry.transaction = QVariant::fromValue(transaction);
    return entry;
}

QList<RecurringTransactionEntry>
RecurringTransactionEntry::list(const QList<Transaction> &transactions)
{
    QList<RecurringTransactionEntry> entries;
    for (const Transaction &transaction : transactions)
        entries.append(from(transaction));
    // The guard is needed because last() must not be called on an empty list.
    if (!entries.isEmpty())
        entries.last().isLast = true;
    return entries;
}

// The array's size is part of the type, so a new role needs the count raised here and in the
// header.
std::array<ListRole<RecurringTransactionEntry>, 10> RecurringTransactionEntry::roles()
{
    return {listRole<&RecurringTransactionEntry::id>("id"),
            listRole<&RecurringTransactionEntry::name>("name"),
            listRole<&RecurringTransactionEntry::hasName>("hasName"),
            listRole<&RecurringTransactionEntry::date>("date"),
            listRole<&RecurringTransactionEntry::magnitude>("magnitude"),
            listRole<&RecurringTransactionEntry::symbol>("symbol"),
            listRole<&RecurringTransactionEntry::tintLight>("tintLight"),
            listRole<&RecurringTransactionEntry::tintDark>("tintDark"),
            listRole<&RecurringTransactionEntry::transaction>("transaction"),
            listRole<&RecurringTransactionEntry::isLast>("isLast")};
}

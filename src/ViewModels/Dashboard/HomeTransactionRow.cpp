/*
 * Flattens a transaction into plain values the list's delegates can read. from() settles the
 * choices once per row (which name, sign, symbol and tints), and roles() ties each member to the
 * name QML reads it by. The source transaction travels along in a QVariant.
 */
#include "ViewModels/Dashboard/HomeTransactionRow.h"

#include "Shared/BudgetCategory.h"
#include "Shared/WireMoney.h"

#include <cmath>

using namespace Qt::StringLiterals;

HomeTransactionRow HomeTransactionRow::from(const Transaction &transaction)
{
    HomeTransactionRow row;
    row.id = transaction.id;
    // The description stands in only for an absent merchant name; one that is present but empty is
    // kept, with hasName true.
    const auto name = transaction.merchantName ? transaction.merchantName : transaction.description;
    row.hasName = name.has_value();
    row.name = name.value_or(QString());
    row.date = transaction.transactionDate;
    row.isDebit = transaction.transactionType == u"debit"_s;
    row.sign = row.isDebit ? u"-"_s : u"+"_s;
    row.magnitude = WireMoney::readCountingUnreadableAsZero(transaction.amount).abs().toDouble();
    const std::optional<Decimal> original = WireMoney::read(transaction.originalAmount);
    // Unlike the main amount, an unreadable original is not taken for a shown zero: the row has an
    // original only with both a readable amount and a currency.
    row.hasOriginal = original.has_value() && transaction.originalCurrency.has_value();
    row.originalMagnitude = original ? original->abs().toDouble() : 0;
    row.originalCurrency = transaction.originalCurrency.value_or(QString());
    row.isIncome = transaction.isIncome;
    const auto category = BudgetCategory::matching(transaction.category);
    // Income is tested before the category, so an income row keeps invalid tints even when its
    // category matches.
    if (transaction.isIncome) {
        row.symbol = u"arrow.down.circle.fill"_s;
    } else if (category) {
        row.symbol = category->symbolName();
        row.tintLight = category->color(Palette::ColorScheme::light);
        row.tintDark = category->color(Palette::ColorScheme::dark);
    } else {
        row.symbol = u"creditcard.fill"_s;
    }
    row.transaction = QVariant::fromValue(transaction);
    return row;
}

// The array's size is part of the type, so a role added here needs the count raised in the header
// too.
std::array<ListRole<HomeTransactionRow>, 15> HomeTransactionRow::roles()
{
    return {listRole<&HomeTransactionRow::id>("id"),
            listRole<&HomeTransactionRow::name>("name"),
            listRole<&HomeTransactionRow::hasName>("hasName"),
            listRole<&HomeTransactionRow::date>("date"),
            listRole<&HomeTransactionRow::sign>("sign"),
            listRole<&HomeTransactionRow::magnitude>("magnitude"),
            listRole<&HomeTransactionRow::isDebit>("isDebit"),
            listRole<&HomeTransactionRow::hasOriginal>("hasOriginal"),
            listRole<&HomeTransactionRow::originalMagnitude>("originalMagnitude"),
            listRole<&HomeTransactionRow::originalCurrency>("originalCurrency"),
            listRole<&HomeTransactionRow::symbol>("symbol"),
            listRole<&HomeTransactionRow::tintLight>("tintLight"),
            listRole<&HomeTransactionRow::tintDark>("tintDark"),
            listRole<&HomeTransactionRow::isIncome>("isIncome"),
            listRole<&HomeTransactionRow::transaction>("transaction")};
}

/*
 * Builds the rows of a purchases list from the service's transactions. list() makes the finished
 * texts, symbol and tint of each row once, and packs the purchase for the inspector into the same
 * row. The amount helpers keep an absent or unreadable amount apart from 0, which decides whether
 * a row shows money, a note or nothing. Since the texts are fixed when the row is made, a new
 * language needs a new call of list().
 */
#include "ViewModels/SharedBudgets/SharedBudgetPurchaseEntry.h"

#include "Models/ServerDate.h"
#include "Models/SharedBudgetPurchaseDetail.h"
#include "Shared/AppLanguage.h"
#include "Shared/BudgetCategory.h"
#include "ViewModels/SharedBudgets/SharedBudgetMoney.h"
#include "ViewModels/SharedBudgets/SharedBudgetTransactionsViewModel.h"

#include <QHash>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace {

QString signedAmountText(const SharedBudgetTransaction &row, const QString &currency)
{
    const auto amount = readSharedBudgetAmount(row.amount);
    if (!amount)
        return SharedBudgetTransactionsViewModel::noExchangeRateText();
    return (row.isRefund ? u"+"_s : u"-"_s) + sharedBudgetMoneyText(*amount, currency);
}

QString paidAmountText(const SharedBudgetTransaction &row)
{
    const auto original = readSharedBudgetAmount(row.originalAmount);
    if (!original || !row.originalCurrency)
        return {};
    return sharedBudgetMoneyText(*original, *row.originalCurrency);
}

} // namespace

QList<SharedBudgetPurchaseEntry>
SharedBudgetPurchaseEntry::list(const QList<SharedBudgetTransaction> &rows, const QString &currency,
                                const QString &pageCurrency)
{
    QList<SharedBudgetPurchaseEntry> entries;
    entries.reserve(rows.size());
    QHash<QString, int> occurrences;
    // Used for the inspector's purchase only; the row's own amount is formatted in `currency`.
    const QString purchaseCurrency = pageCurrency.isEmpty() ? currency : pageCurrency;
    for (const SharedBudgetTransaction &row : rows) {
        // A new id starts at 0 and the count goes up after it is read, so the ids a, b, a give the
        // keys a#0, b#0, a#1.
        const int occurrence = occurrences[row.id]++;
        // A refund is given no category even when its row names one, so it takes neither the
        // category's symbol nor its tint.
        const auto category = row.isRefund ? std::nullopt : BudgetCategory::matching(row.category);
        SharedBudgetPurchaseEntry entry {
                .key = row.id + u'#' + QString::number(occurrence),
                .id = row.id,
                .title
                = SharedBudgetTransactionsViewModel::transactionTitle(row.merchant, row.isRefund),
                .secondLine = AppLanguage::localized("%1 · %2").arg(
                        formatServerDate(row.date),
                        SharedBudgetTransactionsViewModel::memberLabel(row)),
                .amountText = signedAmountText(row, currency),
                .originalAmountText = paidAmountText(row),
                .symbol = row.isRefund ? u"arrow.uturn.backward.circle.fill"_s
                        : category     ? category->symbolName()
                                       : u"creditcard.fill"_s,
                .isMine = row.isMine,
                .isRefund = row.isRefund,
                .purchase
                = QVariant::fromValue(SharedBudgetPurchaseDetail::from(row, purchaseCurrency))};
        if (category) {
            entry.hasCategoryTint = true;
            entry.tintLight = category->color(Palette::ColorScheme::light);
            entry.tintDark = category->color(Palette::ColorScheme::dark);
        }
        entries.append(entry);
    }
    return entries;
}

QString SharedBudgetPurchaseEntry::accessibleText() const
{
    QStringList parts {title, secondLine, amountText, originalAmountText};
    // A null QString compares equal to an empty one, so this drops each empty part and the joined
    // text has no stray ", ".
    parts.removeAll(QString());
    return parts.join(u", "_s);
}

// The whole row goes out as one QVariant, which relies on the Q_DECLARE_METATYPE in the header.
std::array<ListRole<SharedBudgetPurchaseEntry>, 1> SharedBudgetPurchaseEntry::roles()
{
    return {ListRole<SharedBudgetPurchaseEntry> {"entry", [](const SharedBudgetPurchaseEntry &row) {
                                                     return QVariant::fromValue(row);
                                                 }}};
}

#include "ViewModels/Challenges/DailyChallengeContent.h"

#include "Models/CategoryDisplayName.h"
#include "Shared/AppLanguage.h"
#include "Shared/CurrencyFormatting.h"
#include "Shared/MoneyTotal.h"

#include <algorithm>
#include <vector>

namespace DailyChallengeContent {

QList<CategorySpend> topCategories(const QList<Transaction> &transactions,
                                   const QString &displayCurrency)
{
    struct Summed
    {
        QString name;
        MoneyTotal total;
    };
    std::vector<Summed> sums;
    for (const Transaction &transaction : transactions) {
        if (transaction.isIncome)
            continue;
        const QString name = transaction.category
                ? categoryDisplayName(*transaction.category, transaction.categoryLabel)
                : QStringLiteral("Other");
        auto held = std::ranges::find(sums, name, &Summed::name);
        if (held == sums.end())
            held = sums.insert(sums.end(), Summed {.name = name});
        held->total += transaction.amountCountingUnreadableAsZero();
    }
    // Exactly where both sums are figures; a sum that outgrew one is past every figure.
    std::ranges::stable_sort(sums, [](const Summed &a, const Summed &b) {
        if (a.total.value() && b.total.value())
            return *a.total.value() > *b.total.value();
        return a.total.toDouble() > b.total.toDouble();
    });
    if (sums.size() > std::size_t(topCategoryCount))
        sums.resize(std::size_t(topCategoryCount));
    QList<CategorySpend> totals;
    for (const Summed &sum : sums) {
        totals.append({.name = sum.name,
                       .total = sum.total.value(),
                       .totalText
                       = CurrencyFormatting::formatCurrency(sum.total.value(), displayCurrency)});
    }
    return totals;
}

std::optional<Transaction> purchase(const QList<Transaction> &transactions)
{
    const auto found = std::ranges::find_if(transactions, isPurchase);
    return found == transactions.end() ? std::nullopt : std::optional(*found);
}

QString purchaseTitle(const Transaction &purchase)
{
    if (purchase.merchantName)
        return *purchase.merchantName;
    if (purchase.description)
        return *purchase.description;
    return AppLanguage::localized("Purchase");
}

QString capitalisedWords(const QString &text)
{
    QString words = text.toLower();
    bool startsWord = true;
    for (QChar &character : words) {
        if (startsWord && character.isLetterOrNumber())
            character = character.toUpper();
        startsWord = character.isSpace();
    }
    return words;
}

} // namespace DailyChallengeContent

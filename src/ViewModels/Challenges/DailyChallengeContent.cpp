#include "ViewModels/Challenges/DailyChallengeContent.h"

#include "Models/CategoryDisplayName.h"
#include "Shared/AppLanguage.h"
#include "Shared/CurrencyFormatting.h"

#include <algorithm>

namespace DailyChallengeContent {

double amountOrZero(const QString &amount)
{
    bool reads = false;
    const double value = amount.toDouble(&reads);
    return reads ? value : 0;
}

QList<CategorySpend> topCategories(const QList<Transaction> &transactions,
                                   const QString &displayCurrency)
{
    QList<CategorySpend> totals;
    for (const Transaction &transaction : transactions) {
        if (transaction.isIncome)
            continue;
        const QString name = transaction.category
                ? categoryDisplayName(*transaction.category, transaction.categoryLabel)
                : QStringLiteral("Other");
        auto held = std::ranges::find(totals, name, &CategorySpend::name);
        if (held == totals.end())
            held = totals.insert(totals.end(), CategorySpend {.name = name});
        held->total += amountOrZero(transaction.amount);
    }
    std::ranges::stable_sort(totals, std::greater {}, &CategorySpend::total);
    if (totals.size() > topCategoryCount)
        totals.resize(topCategoryCount);
    for (CategorySpend &spend : totals)
        spend.totalText = CurrencyFormatting::formatCurrency(spend.total, displayCurrency);
    return totals;
}

std::optional<Transaction> purchase(const QList<Transaction> &transactions)
{
    const auto found = std::ranges::find(transactions, false, &Transaction::isIncome);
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

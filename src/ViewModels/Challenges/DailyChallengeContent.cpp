/*
 * Works out, from values passed in and without state of its own, what the daily sheet shows:
 * summed spending, the purchase to rate and the worded trivia category. Spending is grouped by
 * displayed name, sorted and cut before it is formatted. Wording depends on the language chosen at
 * the time of the call, so callers must ask again after a switch.
 */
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
    // A vector keeps the categories in the order they first occur, which the stable sort below
    // preserves between equal totals: A 12, B 30, C 12 comes out as B, A, C.
    std::vector<Summed> sums;
    for (const Transaction &transaction : transactions) {
        if (transaction.isIncome)
            continue;
        // The displayed name is the key, so categories that read alike share one sum, and one
        // displayed as "Other" joins the transactions without a category.
        const QString name = transaction.category
                ? categoryDisplayName(*transaction.category, transaction.categoryLabel)
                : QStringLiteral("Other");
        auto held = std::ranges::find(sums, name, &Summed::name);
        // Inserting may move the vector's storage, so the iterator is taken anew from insert().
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
    // The cut must follow the sort, or the first three categories seen would stay instead of the
    // largest. Three or fewer are left as they are.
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
    // The first match in the given order wins, so the caller's order decides which purchase is
    // rated.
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

QString triviaCategoryLabel(const QString &category)
{
    struct Worded
    {
        QLatin1StringView key;
        struct
        {
            const char *text;
            const char *comment;
        } label;
    };
    // The macro only marks each text for translation and yields the text and its comment as a
    // pair. The lookup happens at each call, so this static table outlives a switch of language.
    static constexpr Worded categories[] = {
            {QLatin1StringView("saving"),
             QT_TRANSLATE_NOOP3("AppLanguage", "Saving", "trivia category")},
            {QLatin1StringView("budgeting"),
             QT_TRANSLATE_NOOP3("AppLanguage", "Budgeting", "trivia category")},
            {QLatin1StringView("spending"),
             QT_TRANSLATE_NOOP3("AppLanguage", "Spending", "trivia category")},
            {QLatin1StringView("investing"),
             QT_TRANSLATE_NOOP3("AppLanguage", "Investing", "trivia category")},
            {QLatin1StringView("credit"),
             QT_TRANSLATE_NOOP3("AppLanguage", "Credit", "trivia category")},
            {QLatin1StringView("debt"),
             QT_TRANSLATE_NOOP3("AppLanguage", "Debt", "trivia category")},
            {QLatin1StringView("banking"),
             QT_TRANSLATE_NOOP3("AppLanguage", "Banking", "trivia category")},
            {QLatin1StringView("taxes"),
             QT_TRANSLATE_NOOP3("AppLanguage", "Taxes", "trivia category")},
            {QLatin1StringView("insurance"),
             QT_TRANSLATE_NOOP3("AppLanguage", "Insurance", "trivia category")},
            {QLatin1StringView("retirement"),
             QT_TRANSLATE_NOOP3("AppLanguage", "Retirement", "trivia category")},
    };
    // " SAVING " matches "saving", but "savings" does not and falls through to the neutral label.
    const QString key = category.trimmed();
    for (const Worded &known : categories) {
        if (key.compare(known.key, Qt::CaseInsensitive) == 0)
            return AppLanguage::localized(known.label.text, known.label.comment);
    }
    return AppLanguage::localized("Personal Finance", "trivia category");
}

} // namespace DailyChallengeContent

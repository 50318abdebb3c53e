/*
 * Keeps the category list in one canonical form: the decoded catalogue and the built-in one both
 * pass through the constructor, which sorts and removes repeats. Lookups, budget choices and the
 * JSON then read that list as it stands, so its order carries through to each of them.
 */
#include "Models/CategoryCatalog.h"

#include "Platform/Decoder.h"
#include "Platform/JsonBody.h"
#include "Shared/BudgetCategory.h"

#include <QSet>

#include <algorithm>

namespace {

// Texts order by their Unicode scalar values after canonical composition, so that a value sent
// decomposed sorts where its composed form does (UTF-16 units alone would misplace characters
// beyond the basic plane).
QList<uint> scalarValues(const QString &text)
{
    // Both sides are composed first, so "e" plus a combining accent compares equal to the single
    // accented letter.
    return text.normalized(QString::NormalizationForm_C).toUcs4();
}

bool sortsBefore(const CategoryOption &left, const CategoryOption &right)
{
    if (left.order != right.order)
        return left.order < right.order;
    return scalarValues(left.value) < scalarValues(right.value);
}

QList<CategoryOption> normalised(QList<CategoryOption> categories)
{
    // Sorting must come before the filter: of two options "A" with orders 5 and 2, the one with
    // order 2 comes first and is kept.
    std::stable_sort(categories.begin(), categories.end(), sortsBefore);
    QSet<QString> seen;
    QList<CategoryOption> kept;
    kept.reserve(categories.size());
    for (CategoryOption &option : categories) {
        // This compares the exact text, unlike the sort, so a composed and a decomposed spelling
        // of one value both stay.
        if (!seen.contains(option.value)) {
            // The value is recorded before the option is moved from, since the move may empty its
            // text.
            seen.insert(option.value);
            kept.append(std::move(option));
        }
    }
    return kept;
}

CategoryCatalog makeFallback()
{
    QList<CategoryOption> options;
    const QList<BudgetCategory> categories = BudgetCategory::allCases();
    for (qsizetype index = 0; index < categories.size(); ++index) {
        const QString name = categories[index].rawValue();
        // The index serves as the order, so the constructor's sort leaves declaration order intact
        // instead of sorting by name.
        options.append({name, name, index});
    }
    return CategoryCatalog(std::move(options));
}

} // namespace

CategoryCatalog::CategoryCatalog(QList<CategoryOption> categories)
    : m_categories(normalised(std::move(categories)))
{ }

const CategoryCatalog &CategoryCatalog::fallback()
{
    // Built once, on the first call; the reference stays valid until the program ends.
    static const CategoryCatalog catalog = makeFallback();
    return catalog;
}

CategoryCatalog CategoryCatalog::decode(const Decoder &decoder)
{
    return CategoryCatalog(decoder.decode<QList<CategoryOption>>("categories"));
}

JsonBody CategoryCatalog::toJson() const
{
    QList<JsonBody> options;
    options.reserve(m_categories.size());
    for (const CategoryOption &option : m_categories)
        options.append(option.toJson());
    return JsonBody().set("categories", options);
}

std::optional<QString> CategoryCatalog::label(const QString &value) const
{
    const auto option = std::ranges::find(m_categories, value, &CategoryOption::value);
    if (option == m_categories.end())
        return std::nullopt;
    return option->label;
}

QList<CategoryOption> CategoryCatalog::budgetOptions() const
{
    const QString savings = BudgetCategory(BudgetCategory::savings).rawValue();
    const QString investments = BudgetCategory(BudgetCategory::investments).rawValue();
    QList<CategoryOption> options;
    for (const CategoryOption &option : m_categories) {
        if (option.value != savings && option.value != investments)
            options.append(option);
    }
    return options;
}

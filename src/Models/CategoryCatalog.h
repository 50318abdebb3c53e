// The spending categories as the service names them in the user's language, in the order screens
// list them.
#pragma once

#include "Models/CategoryOption.h"

#include <QList>
#include <QString>

#include <optional>

class Decoder;
class JsonBody;

class CategoryCatalog
{
public:
    // Empty.
    CategoryCatalog() = default;
    // Sorts the options by order, then by value (stably, so equal options keep their places), and
    // keeps only the first option of each value.
    explicit CategoryCatalog(QList<CategoryOption> categories);

    // The sixteen budget categories with their English names as values and labels, in declaration
    // order: what serves until the service's catalogue for the current language is known.
    static const CategoryCatalog &fallback();

    // The options under "categories", required, normalised as by the constructor.
    static CategoryCatalog decode(const Decoder &decoder);
    JsonBody toJson() const;

    const QList<CategoryOption> &categories() const { return m_categories; }

    // The label of the option whose value is exactly `value` (same case).
    std::optional<QString> label(const QString &value) const;
    // What a budget can be made for: every option but those of savings and investments, in order.
    // Options that name no budget category stay.
    QList<CategoryOption> budgetOptions() const;

    friend bool operator==(const CategoryCatalog &, const CategoryCatalog &) = default;

private:
    QList<CategoryOption> m_categories;
};

// The rows of the category picker: which categories it lists, in which order, and under which
// names. The rows follow the catalogue of the category store, so a new catalogue (another
// language, a fresh fetch) renames them without the caller doing anything. The rows are keyed by
// the category: a new catalogue, offer or appearance reaches the view as the rows that came, went,
// moved or changed, so the rows that stay keep their delegates (and the keyboard's place on them).
#pragma once

#include "Shared/BudgetCategory.h"
#include "ViewModels/KeyedListModel.h"

#include <QColor>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <array>
#include <memory>
#include <optional>

class CategoryStore;

struct CategoryPickerRow
{
    // The raw value, which is also what a pick reports.
    QString category;
    // The catalogue's label for the category, else its raw value.
    QString name;
    QString symbolName;
    // The category's colour in the current appearance.
    QColor categoryColor;
    // "category-" followed by the raw value, unchanged.
    QString identifier;
    // Every row but the last has a divider under it.
    bool hasDivider = false;

    static std::array<ListRole<CategoryPickerRow>, 6> roles();
};

class CategoryPickerModel : public QObject
{
    Q_OBJECT
    // The raw values of the categories to list, in order ("Groceries", "Bills & Fees"); null or
    // undefined lists the store's budget categories in catalogue order. A value that names no
    // category is left out with a warning.
    Q_PROPERTY(QVariant offered READ offered WRITE setOffered NOTIFY offeredChanged)
    // One row per category listed, with CategoryPickerRow's members as its roles.
    Q_PROPERTY(KeyedListModelBase *rows READ rows CONSTANT)

public:
    // Over CategoryStore::shared() as it is when the model is made.
    explicit CategoryPickerModel(QObject *parent = nullptr);

    QVariant offered() const { return m_offered; }
    void setOffered(const QVariant &offered);

    KeyedListModelBase *rows() { return &m_rows; }

Q_SIGNALS:
    void offeredChanged();

private:
    void update();
    QList<BudgetCategory> shownCategories() const;

    const std::shared_ptr<CategoryStore> m_store;
    QVariant m_offered;
    std::optional<QList<BudgetCategory>> m_offeredCategories;
    KeyedListModel<CategoryPickerRow, &CategoryPickerRow::category> m_rows;
};

// The rows of the category picker: which categories it lists, in which order, and under which
// names. The rows follow the catalogue of the category store, so a new catalogue (another
// language, a fresh fetch) renames them without the caller doing anything.
#pragma once

#include "Shared/BudgetCategory.h"

#include <QAbstractListModel>
#include <QList>
#include <QVariant>

#include <memory>
#include <optional>

class CategoryStore;

class CategoryPickerModel : public QAbstractListModel
{
    Q_OBJECT
    // The raw values of the categories to list, in order ("Groceries", "Bills & Fees"); null or
    // undefined lists the store's budget categories in catalogue order. A value that names no
    // category is left out with a warning.
    Q_PROPERTY(QVariant offered READ offered WRITE setOffered NOTIFY offeredChanged)

public:
    enum Role {
        // The raw value, which is also what a pick reports.
        categoryRole = Qt::UserRole + 1,
        // The catalogue's label for the category, else its raw value.
        nameRole,
        symbolNameRole,
        // The category's colour in the current appearance.
        colorRole,
        // "category-" followed by the raw value, unchanged.
        identifierRole,
        // Every row but the last has a divider under it.
        hasDividerRole,
    };
    Q_ENUM(Role)

    // Over CategoryStore::shared() as it is when the model is made.
    explicit CategoryPickerModel(QObject *parent = nullptr);

    QVariant offered() const { return m_offered; }
    void setOffered(const QVariant &offered);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void offeredChanged();

private:
    void update();
    QList<BudgetCategory> shownCategories() const;

    const std::shared_ptr<CategoryStore> m_store;
    QVariant m_offered;
    std::optional<QList<BudgetCategory>> m_offeredCategories;
    QList<BudgetCategory> m_categories;
};

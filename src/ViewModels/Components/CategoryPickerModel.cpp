#include "ViewModels/Components/CategoryPickerModel.h"

#include "Services/CategoryStore.h"
#include "ViewModels/Components/Theme.h"
#include "ViewModels/QmlRecord.h"

#include <QtQml/qqmlinfo.h>

using namespace Qt::StringLiterals;

namespace {

bool isAbsent(const QVariant &value)
{
    return !value.isValid() || value.isNull();
}

} // namespace

CategoryPickerModel::CategoryPickerModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_store(CategoryStore::shared())
{
    connect(m_store.get(), &CategoryStore::catalogChanged, this, &CategoryPickerModel::update);
    connect(Theme::shared(), &Theme::appearanceChanged, this, [this] {
        if (!m_categories.isEmpty())
            Q_EMIT dataChanged(index(0), index(int(m_categories.size()) - 1), {colorRole});
    });
    m_categories = shownCategories();
}

void CategoryPickerModel::setOffered(const QVariant &offered)
{
    if (isAbsent(offered) && isAbsent(m_offered))
        return;
    m_offered = offered;
    if (isAbsent(offered)) {
        m_offeredCategories.reset();
    } else {
        QList<BudgetCategory> categories;
        for (const QVariant &element : listFromQml(offered)) {
            const QString rawValue = element.toString();
            if (const std::optional<BudgetCategory> category
                = BudgetCategory::fromRawValue(rawValue))
                categories.append(*category);
            else
                qmlWarning(this) << "offered holds \"" << rawValue << "\", which names no category";
        }
        m_offeredCategories = categories;
    }
    update();
    Q_EMIT offeredChanged();
}

int CategoryPickerModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_categories.size());
}

QVariant CategoryPickerModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const BudgetCategory category = m_categories.at(index.row());
    switch (role) {
    case categoryRole:
        return category.rawValue();
    case Qt::DisplayRole:
    case nameRole:
        return m_store->catalog().label(category.rawValue()).value_or(category.rawValue());
    case symbolNameRole:
        return category.symbolName();
    case colorRole:
        return category.color(Theme::shared()->scheme());
    case identifierRole:
        return QString(u"category-"_s + category.rawValue());
    case hasDividerRole:
        return index.row() < m_categories.size() - 1;
    default:
        return {};
    }
}

QHash<int, QByteArray> CategoryPickerModel::roleNames() const
{
    return {{categoryRole, "category"},     {nameRole, "name"},
            {symbolNameRole, "symbolName"}, {colorRole, "categoryColor"},
            {identifierRole, "identifier"}, {hasDividerRole, "hasDivider"}};
}

// The rows keep their identity while the same categories stay in the same order (a catalogue in
// another language only renames them), so a view keeps its focus and hover on them.
void CategoryPickerModel::update()
{
    const QList<BudgetCategory> categories = shownCategories();
    if (categories != m_categories) {
        beginResetModel();
        m_categories = categories;
        endResetModel();
    } else if (!m_categories.isEmpty()) {
        Q_EMIT dataChanged(index(0), index(int(m_categories.size()) - 1),
                           {Qt::DisplayRole, nameRole});
    }
}

QList<BudgetCategory> CategoryPickerModel::shownCategories() const
{
    return m_offeredCategories ? *m_offeredCategories : m_store->budgetCategories();
}

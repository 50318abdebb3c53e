/*
 * Builds the rows of a category picker from the categories QML offers, or from the store's own
 * when it offers none. A new offer, a catalog change and an appearance change all end in update(),
 * which builds the whole list again, since labels come from the catalog and colours from the
 * theme's scheme.
 */
#include "ViewModels/Components/CategoryPickerModel.h"

#include "Services/CategoryStore.h"
#include "ViewModels/Components/Theme.h"
#include "ViewModels/QmlRecord.h"

#include <QtQml/qqmlinfo.h>

using namespace Qt::StringLiterals;

namespace {

bool isAbsent(const QVariant &value)
{
    // QML's undefined arrives as an invalid variant and its null as a null one; both count as no
    // offer.
    return !value.isValid() || value.isNull();
}

} // namespace

std::array<ListRole<CategoryPickerRow>, 6> CategoryPickerRow::roles()
{
    return {listRole<&CategoryPickerRow::category>("category"),
            listRole<&CategoryPickerRow::name>("name"),
            listRole<&CategoryPickerRow::symbolName>("symbolName"),
            listRole<&CategoryPickerRow::categoryColor>("categoryColor"),
            listRole<&CategoryPickerRow::identifier>("identifier"),
            listRole<&CategoryPickerRow::hasDivider>("hasDivider")};
}

CategoryPickerModel::CategoryPickerModel(QObject *parent)
    : QObject(parent)
    , m_store(CategoryStore::shared())
{
    connect(m_store.get(), &CategoryStore::catalogChanged, this, &CategoryPickerModel::update);
    connect(Theme::shared().get(), &Theme::appearanceChanged, this, &CategoryPickerModel::update);
    update();
}

void CategoryPickerModel::setOffered(const QVariant &offered)
{
    if (isAbsent(offered) && isAbsent(m_offered))
        return;
    m_offered = offered;
    if (isAbsent(offered)) {
        // No offer and an empty offer differ: the reset falls back to the store's categories,
        // while an empty list is kept and shows no rows.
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

void CategoryPickerModel::update()
{
    const QList<BudgetCategory> categories = shownCategories();
    const Palette::ColorScheme scheme = Theme::shared()->scheme();
    QList<CategoryPickerRow> rows;
    rows.reserve(categories.size());
    for (const BudgetCategory &category : categories) {
        const QString rawValue = category.rawValue();
        // A category the catalog has no label for shows its raw value. The size is read before the
        // row is appended, so it is this row's index: of three categories, 0 and 1 are below 2 and
        // get a divider, the last does not.
        rows.append({rawValue, m_store->catalog().label(rawValue).value_or(rawValue),
                     category.symbolName(), category.color(scheme), u"category-"_s + rawValue,
                     rows.size() < categories.size() - 1});
    }
    m_rows.replace(std::move(rows));
}

QList<BudgetCategory> CategoryPickerModel::shownCategories() const
{
    return m_offeredCategories ? *m_offeredCategories : m_store->budgetCategories();
}

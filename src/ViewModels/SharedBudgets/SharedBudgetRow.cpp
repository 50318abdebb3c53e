/*
 * Copies budget summaries into list rows and describes those rows to QML. The role table in
 * roles() is the single source of the names: the list model takes it, and values() walks it for a
 * single row. Amounts and dates stay the text the service sent, so formatting is left to whoever
 * shows the row.
 */
#include "ViewModels/SharedBudgets/SharedBudgetRow.h"

// Designated initialisers must follow the order in which the struct declares its fields; a field
// left out here compiles and keeps its default.
SharedBudgetRow SharedBudgetRow::from(const SharedBudgetSummary &summary)
{
    return {.id = summary.id,
            .name = summary.name,
            .category = summary.category,
            .currency = summary.currency,
            .limit = summary.limit,
            .spent = summary.spent,
            .percentUsed = summary.percentUsed,
            .periodStart = summary.periodStart,
            .periodEnd = summary.periodEnd,
            .daysLeft = summary.daysLeft,
            .memberCount = summary.memberCount,
            .isOwner = summary.isOwner};
}

QList<SharedBudgetRow> SharedBudgetRow::from(const QList<SharedBudgetSummary> &summaries)
{
    QList<SharedBudgetRow> rows;
    rows.reserve(summaries.size());
    for (const SharedBudgetSummary &summary : summaries)
        rows.append(from(summary));
    return rows;
}

// A new field needs an entry here and a higher array size in both the declaration and this
// definition.
std::array<ListRole<SharedBudgetRow>, 12> SharedBudgetRow::roles()
{
    return {listRole<&SharedBudgetRow::id>("id"),
            listRole<&SharedBudgetRow::name>("name"),
            listRole<&SharedBudgetRow::category>("category"),
            listRole<&SharedBudgetRow::currency>("currency"),
            listRole<&SharedBudgetRow::limit>("limit"),
            listRole<&SharedBudgetRow::spent>("spent"),
            listRole<&SharedBudgetRow::percentUsed>("percentUsed"),
            listRole<&SharedBudgetRow::periodStart>("periodStart"),
            listRole<&SharedBudgetRow::periodEnd>("periodEnd"),
            listRole<&SharedBudgetRow::daysLeft>("daysLeft"),
            listRole<&SharedBudgetRow::memberCount>("memberCount"),
            listRole<&SharedBudgetRow::isOwner>("isOwner")};
}

QVariantMap SharedBudgetRow::values() const
{
    QVariantMap values;
    for (const auto &role : roles())
        values.insert(QString::fromUtf8(role.name), role.value(*this));
    return values;
}

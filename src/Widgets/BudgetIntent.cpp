/*
 * Turns the stored summary into the budgets widget's choices, and a kept choice back into the
 * selection to draw. suggestedEntities() builds the list, entities() filters that same list by id,
 * and selection() goes by the id alone. A configuration without a choice and one holding the
 * most-at-risk entity come out the same.
 */
#include "Widgets/BudgetIntent.h"

#include "Shared/AppLanguage.h"
#include "Widgets/SystemTexts.h"

#include <QCoreApplication>

BudgetEntity BudgetEntity::mostAtRisk()
{
    return {mostAtRiskId, AppLanguage::localized("Most at risk")};
}

BudgetQuery::BudgetQuery(std::function<WidgetLoader()> makeLoader)
    : m_makeLoader(std::move(makeLoader))
{ }

QList<BudgetEntity> BudgetQuery::suggestedEntities() const
{
    QList<BudgetEntity> entities {BudgetEntity::mostAtRisk()};
    const std::optional<WidgetContent> stored = m_makeLoader().cachedContent();
    if (!stored)
        return entities;
    // Stored content of another kind than a summary adds nothing, which leaves the fixed entry
    // alone in the list.
    if (const auto *shown = std::get_if<WidgetContent::Summary>(&stored->value)) {
        for (const WidgetBudget &budget : shown->summary.budgets)
            entities.append({budget.id, budget.displayName()});
    }
    return entities;
}

QList<BudgetEntity> BudgetQuery::entities(const QStringList &ids) const
{
    QList<BudgetEntity> found;
    for (const BudgetEntity &entity : suggestedEntities()) {
        // Should two suggestions share an id, the first wins; a budget whose own id were
        // "most-at-risk" would give way to the fixed entry.
        const bool alreadyFound = std::any_of(found.cbegin(), found.cend(), [&](const auto &made) {
            return made.id == entity.id;
        });
        if (ids.contains(entity.id) && !alreadyFound)
            found.append(entity);
    }
    return found;
}

BudgetEntity BudgetQuery::defaultResult() const
{
    return BudgetEntity::mostAtRisk();
}

BudgetSelection SelectBudgetIntent::selection() const
{
    if (!budget || budget->id == BudgetEntity::mostAtRiskId)
        return BudgetSelection::mostAtRisk();
    return BudgetSelection::budget(budget->id);
}

QString SelectBudgetIntent::title()
{
    return SystemTexts::inChosenLanguage(QT_TRANSLATE_NOOP("WidgetSystemTexts", "Choose a budget"));
}

QString SelectBudgetIntent::parameterTitle()
{
    return SystemTexts::inChosenLanguage(QT_TRANSLATE_NOOP("WidgetSystemTexts", "Budget"));
}

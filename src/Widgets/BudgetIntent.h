// The budgets widget's configuration: one choice among the budgets of the stored summary, or the
// budget most at risk. The choices come from what is stored, never from the network.
#pragma once

#include "Shared/BudgetSelection.h"
#include "Widgets/WidgetLoader.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct BudgetEntity
{
    static inline const QString mostAtRiskId = QStringLiteral("most-at-risk");

    QString id;
    // What the configuration shows; only the id counts afterwards.
    QString name;

    // "Most at risk" in the application's language at the moment it is made.
    static BudgetEntity mostAtRisk();

    friend bool operator==(const BudgetEntity &, const BudgetEntity &) = default;
};

class BudgetQuery
{
public:
    explicit BudgetQuery(std::function<WidgetLoader()> makeLoader);

    // "Most at risk", then each budget of the stored summary in its order, named by its display
    // name. Only "Most at risk" without a credential, a snapshot, or with a summary of no bank.
    // Worked out afresh at every call.
    QList<BudgetEntity> suggestedEntities() const;
    // The suggested entities whose id is one of `ids`, in the suggested order, each once.
    QList<BudgetEntity> entities(const QStringList &ids) const;
    // What a newly placed budgets widget is configured with.
    BudgetEntity defaultResult() const;

private:
    std::function<WidgetLoader()> m_makeLoader;
};

struct SelectBudgetIntent
{
    // The choice the configuration keeps with the widget; none until the user chooses.
    std::optional<BudgetEntity> budget;

    // Most at risk for no entity or the most-at-risk entity, else the entity's budget by id.
    BudgetSelection selection() const;

    // The intent's texts, in the language chosen in the application (SystemTexts).
    static QString title();
    static QString parameterTitle();
};

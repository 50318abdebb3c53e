// Everything the widgets show, in one record: the body of the service's widget summary, and the
// summary the widget host keeps between runs in its snapshot.
#pragma once

#include "Shared/BudgetSelection.h"
#include "Shared/WidgetBill.h"
#include "Shared/WidgetBudget.h"
#include "Shared/WidgetSafeToSpend.h"

#include <QList>
#include <QString>

#include <optional>

class Decoder;
class JsonBody;

// Read strictly and whole: a key missing, null where required, or of another JSON type anywhere
// rejects the summary, so the widgets never show half an answer. Keys are the service's
// camelCase names, matched exactly; keys it adds are ignored. Dates stay the service's text.
struct WidgetSummary
{
    QString generatedAt;
    std::optional<QString> dataAsOf;
    // The currency code of every amount in the summary.
    QString currency;
    // False sends the widgets to their no-bank state.
    bool hasBank = false;
    // When the widgets should load again after this answer.
    qint64 refreshAfterSeconds = 0;
    WidgetSafeToSpend safeToSpend;
    // In the service's order, which puts the budget most at risk first.
    QList<WidgetBudget> budgets;
    // Upcoming bills in the service's order. An absent or null "bills" reads as none.
    QList<WidgetBill> bills;

    static WidgetSummary decode(const Decoder &decoder);
    // The same keys; optional fields that hold none are left out and "bills" is always written.
    // Throws std::invalid_argument when a budget's fraction is not a finite number, which JSON
    // cannot carry.
    JsonBody toJson() const;

    // At most `limit` budgets: the chosen one first, followed by the others in the service's
    // order; the service's order alone when nothing, or a budget the summary no longer lists,
    // was chosen. Budgets repeating the chosen id are left out.
    QList<WidgetBudget> budgetsFor(const BudgetSelection &selection, qsizetype limit) const;

    friend bool operator==(const WidgetSummary &, const WidgetSummary &) = default;
};

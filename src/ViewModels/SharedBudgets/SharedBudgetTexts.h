// Short texts the shared-budget screens build from a budget, in the language chosen at the
// moment of the call.
#pragma once

#include "Models/SharedBudgetSummary.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// "Over budget, 3 days left", "40 percent used, 3 days left" or "Limit reached, 3 days left";
// whether the budget is over is the caller's to say.
QString sharedBudgetProgressText(int percentUsed, int daysLeft, bool isOver);

// What follows a shared budget's line, in parentheses, where the line is titled by the budget's
// name: "your share", after the category's label when the budget is named otherwise. The name
// is compared whole and case kept, once rid of its spaces and tabs at either end.
QString sharedBudgetShareNote(const std::optional<QString> &name, const QString &categoryLabel);

// "3 people".
QString sharedBudgetPeopleText(int count);

// The period, the people and "yours" (only for the owner), each left out when it does not apply.
QStringList sharedBudgetDistinguishingDetails(const SharedBudgetSummary &budget);

// The budget's name, followed by the details that tell it apart from the others of the list with
// the same name (case ignored); when those details do not, its limit too.
QString sharedBudgetChoiceTitle(const SharedBudgetSummary &budget,
                                const QList<SharedBudgetSummary> &among);

// Said where new shared budgets cannot be made: the user is in as many as the service allows.
QString sharedBudgetsAtLimitText();

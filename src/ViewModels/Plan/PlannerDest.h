// What a planner line opens: a budget's history, other spending's transactions in the displayed
// period, a bill's detail or a shared budget. Two values are the same destination only with the
// same kind and equal payloads, so the same spending in another period is another destination.
#pragma once

#include "Models/PeriodBudgetSummary.h"
#include "Models/PeriodOtherExpense.h"
#include "Models/PeriodUpcomingBill.h"

#include <QMetaType>
#include <QString>
#include <QVariant>

#include <cstddef>
#include <optional>

struct PlannerDest
{
    // In this order: the kind's number feeds the hash.
    enum class Kind { budgetHistory, otherSpending, bill, sharedBudget };

    Kind kind = Kind::budgetHistory;
    // The budget's, the bill's or the shared budget's id; empty for other spending.
    QString id;
    // Other spending only.
    std::optional<PeriodOtherExpense> otherExpense;
    QString periodStart;
    QString periodEnd;

    // A shared budget's line opens the shared budget, whatever budget id it also has.
    static PlannerDest forBudgetLine(const PeriodBudgetSummary &line);
    static PlannerDest forOtherSpending(const PeriodOtherExpense &line, const QString &periodStart,
                                        const QString &periodEnd);
    static PlannerDest forBill(const PeriodUpcomingBill &bill);

    // The PeriodOtherExpense, or nothing.
    QVariant otherExpenseValue() const
    {
        return otherExpense ? QVariant::fromValue(*otherExpense) : QVariant();
    }

    friend bool operator==(const PlannerDest &, const PlannerDest &) = default;
};

std::size_t qHash(const PlannerDest &dest, std::size_t seed = 0);
Q_DECLARE_METATYPE(PlannerDest)

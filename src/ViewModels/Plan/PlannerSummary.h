// The three figures at the head of the pay-period planner, with their labels: what came in, what
// went out and what is left, or, for a period still to come, what is expected.
#pragma once

#include "Models/PeriodOverview.h"

#include <QMetaType>
#include <QString>

struct PlannerSummary
{
    Q_GADGET
    Q_PROPERTY(QString incomeLabel MEMBER incomeLabel CONSTANT)
    Q_PROPERTY(QString income MEMBER income CONSTANT)
    Q_PROPERTY(QString expensesLabel MEMBER expensesLabel CONSTANT)
    Q_PROPERTY(QString expenses MEMBER expenses CONSTANT)
    Q_PROPERTY(QString balanceLabel MEMBER balanceLabel CONSTANT)
    Q_PROPERTY(QString balance MEMBER balance CONSTANT)
    Q_PROPERTY(bool showsIncomeSpent MEMBER showsIncomeSpent CONSTANT)

public:
    // The amounts are the overview's decimal texts, unformatted; the labels are in the language
    // chosen at the moment of the call.
    static PlannerSummary make(const PeriodOverview &overview, bool projected);

    QString incomeLabel;
    QString income;
    QString expensesLabel;
    QString expenses;
    QString balanceLabel;
    QString balance;
    bool showsIncomeSpent = false;

    friend bool operator==(const PlannerSummary &, const PlannerSummary &) = default;
};

Q_DECLARE_METATYPE(PlannerSummary)

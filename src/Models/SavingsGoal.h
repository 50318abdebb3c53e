// One of the user's savings goals, with the service's figures and plan for it.
#pragma once

#include "Models/GoalPlan.h"
#include "Models/GoalProgressReport.h"

#include <QString>
#include <QStringView>

#include <optional>

class Decoder;

// Identified by `id`; the record has no equality.
struct SavingsGoal
{
    QString id;
    QString name;
    // Goals this application creates are "savings".
    QString goalType;
    // Decimal texts.
    QString targetAmount;
    QString currentAmount;
    std::optional<QString> accountId;
    std::optional<QString> accountName;
    // The linked account also backs another goal.
    std::optional<bool> accountShared;
    // A "yyyy-MM-dd" day (read it with WireDate::parseDate).
    std::optional<QString> deadline;
    // The user asked the service to suggest the date.
    std::optional<bool> suggestDate;
    // "active", "completed", "cancelled" or one this application does not know (see
    // goalStatusLabel).
    QString status;
    qint64 xpAwarded = 0;
    std::optional<QString> currency;
    std::optional<GoalProgressReport> progress;
    std::optional<GoalPlan> plan;

    // Amounts must be JSON strings; an optional member of the wrong JSON type still fails.
    static SavingsGoal decode(const Decoder &decoder);
};

// The goal status for display: "active", "completed" and "cancelled" (exactly) in the user's
// language; any other text as unknownStatusLabel().
QString goalStatusLabel(QStringView status);

// The service's saving plan of one goal: its verdict, the dates it works with and what it takes.
#pragma once

#include "Models/GoalPlanAssumptions.h"
#include "Models/GoalPlanRequired.h"
#include "Models/GoalPlanSpare.h"

#include <QString>
#include <QStringView>

#include <optional>

class Decoder;

struct GoalPlan
{
    // "realistic", "tight", "not_realistic", "reached", "needs_info", "no_date" or a status this
    // application does not know yet (see goalPlanStatusLabel).
    QString status;
    // Machine-readable; "no_account" means the goal has no linked account to plan with.
    QString reasonCode;
    QString message;
    // Dates are "yyyy-MM-dd" texts (read them with WireDate::parseDate).
    std::optional<QString> targetDate;
    // What the target date was taken from, in the service's words.
    std::optional<QString> targetDateSource;
    std::optional<GoalPlanRequired> required;
    std::optional<GoalPlanSpare> spare;
    std::optional<QString> suggestedDate;
    std::optional<QString> earliestRealisticDate;
    // Decimal texts.
    std::optional<QString> neededPerMonth;
    std::optional<QString> shortfallPerMonth;
    std::optional<GoalPlanAssumptions> assumptions;

    // "status", "reasonCode" and "message" are required; a nested record that is present must
    // decode whole.
    static GoalPlan decode(const Decoder &decoder);

    // Field by field: the plan previewer shows a new preview only when it differs.
    friend bool operator==(const GoalPlan &, const GoalPlan &) = default;
};

// The plan status for display: the six known ones (compared case-sensitively) in the user's
// language ("needs_info" reads "Needs more info"); any other text as unknownStatusLabel().
QString goalPlanStatusLabel(QStringView status);

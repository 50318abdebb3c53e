// A savings goal the service suggests the user start.
#pragma once

#include <QString>

class Decoder;

// Identified by `name` in a list; the record has no equality.
struct GoalSuggestion
{
    QString name;
    // One line on why.
    QString description;
    // Decimal text.
    QString suggestedAmount;
    // A symbol name of the platform's icon set.
    QString icon;
    QString goalType;

    // Every member is required; the amount must be a JSON string.
    static GoalSuggestion decode(const Decoder &decoder);
};

// A spending mission: keep one budget category under its budget for the days left.
#pragma once

#include "Models/MissionReward.h"

#include <QString>

class Decoder;

struct Mission
{
    // The category key of the budget the mission is about.
    QString category;
    // Decimal texts, as the service sent them.
    QString actualSpend;
    QString budgetAmount;
    qint64 daysRemaining = 0;
    MissionReward reward;

    // Every member is required; the amounts must be JSON strings.
    static Mission decode(const Decoder &decoder);

    // The share of the budget spent, at most 1 (see amountShare): 0 when the budget does not read
    // as a number above zero ("1,000.00" does not).
    double spentFraction() const;
};

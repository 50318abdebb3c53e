// The service's figures of one savings goal.
#pragma once

#include <QString>

class Decoder;

struct GoalProgressReport
{
    // Decimal texts in `currency`.
    QString saved;
    QString target;
    QString remaining;
    // Whole percent of the target saved.
    qint64 percent = 0;
    QString currency;
    // The day the figures refer to.
    QString asOf;
    // The service could not bring the figures up to date.
    bool stale = false;

    // Every member is required; the amounts must be JSON strings and the percent a JSON number.
    static GoalProgressReport decode(const Decoder &decoder);

    friend bool operator==(const GoalProgressReport &, const GoalProgressReport &) = default;
};

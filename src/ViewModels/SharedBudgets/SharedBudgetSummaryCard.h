// The figures of a shared budget's summary card, worked out from its detail alone: what everyone
// spent against the limit, the bar and its colour, what is left or over, the days left, the
// period and the purchases left out of the total. Amounts are the service's plain decimal text;
// text that does not read as a number counts as 0.
#pragma once

#include "Models/SharedBudgetDetail.h"

#include <QString>
#include <QVariantMap>

// The colour of the bar and of the status text.
enum class SharedBudgetTone {
    onTrack,
    nearLimit,
    over,
};

struct SharedBudgetSummaryCard
{
    QString categoryName;
    QString categorySymbol;
    QString spentText;
    // "spent of <limit>, everyone together"
    QString limitLine;
    // percentUsed / 100, kept within 0 and 1.
    double barFraction = 0;
    // Over by the limit being below the spending; the status text goes by `remaining` instead.
    SharedBudgetTone tone = SharedBudgetTone::onTrack;
    QString statusText;
    QString caption;
    QString periodLine;
    // Empty when every purchase is counted.
    QString unconvertedNote;

    // In the language chosen at the moment of the call.
    static SharedBudgetSummaryCard from(const SharedBudgetDetail &detail);
    // Under the field names, the tone as "onTrack", "nearLimit" or "over".
    QVariantMap values() const;
};

// What a shared budget's row and tile show of it, worked out from the list's summary alone: the
// bar and its colour, the amounts, the progress line and the row's detail line. Amounts are the
// service's plain decimal text; text that does not read as a number counts as 0.
#pragma once

#include "Models/SharedBudgetSummary.h"
#include "ViewModels/SharedBudgets/SharedBudgetSummaryCard.h"

#include <QString>
#include <QVariantMap>

// The limit is below what was spent.
bool isSharedBudgetOverLimit(const SharedBudgetSummary &budget);

struct SharedBudgetCardFigures
{
    bool isOver = false;
    SharedBudgetTone tone = SharedBudgetTone::onTrack;
    // percentUsed / 100, kept within 0 and 1.
    double fill = 0;
    QString spentText;
    QString limitText;
    // "<spent> of <limit>", the row's footer.
    QString amountsText;
    // "of <limit>", under the tile's spent amount.
    QString ofLimitText;
    QString progressText;
    QString peopleText;
    // The category, the period (when there is one) and the people, joined by commas.
    QString detailLine;

    // In the language chosen at the moment of the call.
    static SharedBudgetCardFigures from(const SharedBudgetSummary &budget);
    // Under the field names, the tone as "onTrack", "nearLimit" or "over".
    QVariantMap values() const;
};

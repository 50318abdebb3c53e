// What a budget request changes of its alert settings: only what differs from the settings it
// started from, so that alerts left alone stay the service's to decide.
#pragma once

#include "Platform/JsonBody.h"

#include <QList>

#include <optional>

struct BudgetAlertChanges
{
    // The complete new list of alert points, in whole percents of the budget's limit; none leaves
    // the points as they are, an empty list turns them all off.
    std::optional<QList<qint64>> alertPoints;
    // None leaves the pace alert as it is.
    std::optional<bool> paceAlert;

    // "alertPoints" (array of integers) and "paceAlert" (boolean), each only when it changes: a
    // change of nothing is "{}", never a null.
    JsonBody parameters() const;

    friend bool operator==(const BudgetAlertChanges &, const BudgetAlertChanges &) = default;
};

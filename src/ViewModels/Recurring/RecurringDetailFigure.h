// The figures under a recurring charge's header: how often it was seen, what it costs in a year
// and what was spent on it.
#pragma once

#include "Models/RecurringExpense.h"
#include "Platform/Decimal.h"
#include "ViewModels/KeyedListModel.h"

#include <QString>

#include <array>
#include <optional>

struct RecurringDetailFigure
{
    // "occurrences", "annualTotal" or "totalSpent".
    QString id;
    QString caption;
    // The shown text of a count ("12×"); empty for an amount.
    QString count;
    // The count as a reader says it, in words where the screen shows a sign ("12 times").
    QString spokenCount;
    // The amount to format as money when `count` is empty.
    double amount = 0;

    // The service's count of the charge, else the number of `loadedTransactions`; the annual
    // total only when its text reads as money; the total spent, unless it was too large to hold.
    static QList<RecurringDetailFigure> figures(const RecurringExpense &expense,
                                                qsizetype loadedTransactions,
                                                const std::optional<Decimal> &totalSpent);
    static std::array<ListRole<RecurringDetailFigure>, 5> roles();
};

// The month's recurring expenses in brief, for the home screen's recurring card.
#pragma once

#include "Models/RecurringExpense.h"

#include <QString>

#include <optional>

class Decoder;

struct RecurringExpenseSummary
{
    // Decimal text: the total of the confirmed charges due this month.
    QString totalConfirmedThisMonth;
    std::optional<RecurringExpense> nextConfirmed;
    // Charges waiting for the user's confirmation, and the service's sentence about them.
    std::optional<int> unconfirmedCount;
    std::optional<QString> unconfirmedMessage;

    // "totalConfirmedThisMonth" is a required JSON string; the rest may be absent or null, but a
    // "nextConfirmed" that is not a whole expense fails the summary.
    static RecurringExpenseSummary decode(const Decoder &decoder);

    friend bool operator==(const RecurringExpenseSummary &, const RecurringExpenseSummary &)
            = default;
};

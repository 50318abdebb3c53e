// How the safe-to-spend breakdown writes and speaks its lines, and which of its sections stand.
// A line's sign says whether its money adds to the figure (0 and above) or is taken away (below
// 0); only a non-zero amount carries the sign in front. Amounts that do not read count as zero.
#pragma once

#include "Models/SafeToSpendBreakdown.h"

#include <QString>
#include <QStringList>

namespace BreakdownLines {

// "+ $40.00", "- $12.50", or "$0.00" with no sign; the bare "$" only in the display currency.
QString amountText(const QString &amount, int sign, const QString &currency,
                   const QString &displayCurrency);
// "plus $40.00", "minus $12.50", or "$0.00".
QString spokenAmount(const QString &amount, int sign, const QString &currency,
                     const QString &displayCurrency);
// "Due 3 Mar, 17 Mar": every due date as a short day and month, in order; "Due " with none.
QString dueText(const QStringList &dueDates);

// The sections that stand besides the ones that always do (accounts, bills, buffer, result).
struct Sections
{
    // Hidden only when its total is zero and it has no items.
    bool income = false;
    // Only with items, whatever the totals say.
    bool savings = false;
    bool repayments = false;
    // Only while budgets are counted in the figure.
    bool budgets = false;

    bool operator==(const Sections &) const = default;
};
Sections sectionsFor(const SafeToSpendBreakdown &breakdown);

} // namespace BreakdownLines

// The safe-to-spend figure in one plain sentence: what is set aside before it (bills, savings and
// investments, repayments, budgeted spending, the buffer) and what is left, or how much is
// missing, for the window until the next income. Each part, tail and sentence is its own
// translatable text, with the amounts, the day count and the inner phrases as its arguments, so
// a translation may reorder them.
#pragma once

#include "Models/SafeToSpend.h"
#include "Platform/Decimal.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace SafeToSpendCopy {

struct Amounts
{
    Decimal bills;
    Decimal savings;
    Decimal repayments;
    Decimal budgets;
    Decimal buffer;
    // The buffer's own currency; the display currency when none.
    std::optional<QString> bufferCurrency;
    Decimal safeToSpend;
    // How much is missing; none when nothing is.
    std::optional<Decimal> shortfall;
    std::optional<QString> windowLabel;
    int days = 0;

    // An amount that does not read counts zero; the shortfall is the negated figure before its
    // floor when that is below zero.
    static Amounts fromFigures(const SafeToSpend::Figures &figures);
};

// "After $1,200 in bills and your $500 buffer, $340 is left for the 9 days until payday." Every
// amount but the buffer is in the display currency.
QString summary(const Amounts &amounts, const QString &displayCurrency);
// "for today", "for the 9 days until payday", "for the 14 days until income" (no label), or
// "for the " and any other label; the labels are matched exactly, case included.
QString windowPhrase(const std::optional<QString> &label, int days);
// "a", "a and b", "a, b and c".
QString joinedList(const QStringList &phrases);
// "14 days".
QString daysText(int days);

} // namespace SafeToSpendCopy

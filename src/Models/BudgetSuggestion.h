// A budget the service proposes for a category from the user's past spending, with a limit for
// each period key.
#pragma once

#include "Platform/Decimal.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

class Decoder;

struct BudgetSuggestion
{
    // The category key, also the suggestion's identity in lists, and the service's label for it.
    QString category;
    std::optional<QString> categoryLabel;
    // Decimal text: the suggested limit.
    QString suggestedAmount;
    // How many transactions the suggestion rests on.
    int transactionCount = 0;
    // Decimal text by period key. Keys other than those of PeriodKeys are kept and ignored.
    QMap<QString, QString> suggestedAmounts;
    // Decimal text: what the user typically spends in the category.
    QString typicalSpend;

    // The category as a screen names it: see categoryDisplayName().
    QString categoryName() const;

    // The keys of PeriodKeys::all, in that order, that `suggestedAmounts` lacks. An amount that
    // is present but unreadable does not count as missing.
    QStringList missingPeriods() const;

    // The amount for a period key as an exact decimal; none when the key is absent or its text
    // does not read as money (WireMoney: no blanks, no grouping, no locale).
    std::optional<Decimal> suggestedDecimalFor(QStringView periodKey) const;
    // The same amount as the text a budget form's amount field takes: plain decimal text without
    // trailing fraction zeros ("250.00" gives "250"); empty when there is no usable amount.
    QString suggestedAmountFor(QStringView periodKey) const;

    // Every key is required: texts, "transactionCount" an integer, "suggestedAmounts" an object of
    // texts. Amounts are JSON strings, never numbers.
    static BudgetSuggestion decode(const Decoder &decoder);
};

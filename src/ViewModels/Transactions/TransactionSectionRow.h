// The header of a section of the transactions screen's month list: a day with its net, or a
// category group with its total.
#pragma once

#include "ViewModels/KeyedListModel.h"
#include "ViewModels/Transactions/TransactionDayGroup.h"
#include "ViewModels/Transactions/TransactionSummaries.h"

#include <QColor>
#include <QDate>
#include <QLocale>
#include <QString>

#include <array>

struct TransactionSectionRow
{
    QString id;
    bool isCategory = false;
    QString title;
    // "+", "-" or, for a day whose net is 0, nothing; before the magnitude.
    QString sign;
    double magnitude = 0;
    // A category's badge: its symbol, and its colour in each appearance (invalid for income and
    // for a key no budget category matches, which the view draws in the brand or secondary
    // colour).
    QString symbol;
    QColor tintLight;
    QColor tintDark;
    bool isIncome = false;
    // Categories only: days are always open.
    bool isExpanded = true;

    // The day's label is in the system's locale, with its year only outside today's year.
    static TransactionSectionRow day(const TransactionDayGroup &group, QDate today,
                                     const QLocale &systemLocale);
    // The total shows its sign as rows do: "+" or "-" by the group's side, then the magnitude.
    static TransactionSectionRow category(const CategoryGroup &group, bool isExpanded);
    static std::array<ListRole<TransactionSectionRow>, 10> roles();

    friend bool operator==(const TransactionSectionRow &, const TransactionSectionRow &) = default;
};

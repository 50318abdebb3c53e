// What the transaction screens draw from a list of transactions: the totals of a month with its
// category groups, and the income and expenses of each day. Plain values, copied freely, so a
// month of thousands of transactions costs no objects of its own.
#pragma once

#include "Models/CategoryDisplayName.h"
#include "Shared/MoneyTotal.h"
#include "ViewModels/Transactions/TransactionSubset.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

// The transactions of one category on one side (income or expenses) of a list.
struct CategoryGroup
{
    // "income_" or "expense_" followed by the key, so one key on both sides gives two groups.
    QString id;
    // The key the group's transactions share; "Other" for transactions without one.
    QString category;
    // The first label among the group's transactions, in the order they were given, that has at
    // least one character; absent when none has. The only member that changes after building.
    std::optional<QString> categoryLabel;
    // Newest first; transactions whose date does not read come last.
    TransactionSubset transactions;
    // The amounts that read as numbers, added exactly as they are (signs kept).
    MoneyTotal total;
    // Built from "credit" transactions; else from "debit" ones.
    bool isIncome = false;

    // The label when it holds more than blanks, else the catalogue's name for the key, else the
    // key (see categoryDisplayName).
    QString displayName() const { return categoryDisplayName(category, categoryLabel); }
};

// The totals of one list of transactions (in practice one month). Only the types "credit" and
// "debit", exactly as written, count; any other type is in neither total nor in any group.
struct MonthSummary
{
    double totalIncome = 0;
    double totalExpenses = 0;
    // The income groups by total, largest first, then the expense groups the same way; groups of
    // equal total on one side follow their keys.
    QList<CategoryGroup> categoryGroups;
};

// The income and expenses of one day. Every type that is not "credit" counts as an expense here.
struct DailySpend
{
    // The day in the time zone the series was built in; identifies the entry. A day rather than
    // its first instant, so that a long series makes no date-time for each entry.
    QDate id;
    // The day of the month of that day, from 1.
    int day = 0;
    // The nearest doubles of the exact sums.
    double income = 0;
    double expenses = 0;
};

// The user's spending by category over a recent period.
#pragma once

#include "Models/ExpenseCategory.h"

#include <QList>

class Decoder;

struct ExpenseBreakdown
{
    double total = 0;
    // The length of the period in days.
    int periodDays = 0;
    QList<ExpenseCategory> categories;

    // Every member is required: "total" is a JSON number, "periodDays" an integer.
    static ExpenseBreakdown decode(const Decoder &decoder);
};

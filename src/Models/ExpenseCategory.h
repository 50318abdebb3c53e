// One category of the spending breakdown.
#pragma once

#include <QString>

class Decoder;

struct ExpenseCategory
{
    QString label;
    double amount = 0;
    // The number of transactions in the category.
    int count = 0;
    // The category's share of the breakdown's total.
    double percentage = 0;

    // Every member is required: "amount" and "percentage" are JSON numbers, "count" an integer.
    static ExpenseCategory decode(const Decoder &decoder);
};

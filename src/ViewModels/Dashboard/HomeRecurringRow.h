// What one recurring bill of the home screen shows: the next-bill card and the rows under it.
#pragma once

#include "Models/RecurringExpense.h"
#include "ViewModels/KeyedListModel.h"

#include <QString>

#include <array>

struct HomeRecurringRow
{
    QString id;
    QString merchantName;
    // The usual amount; hasAmount false when the text is not one whole wire number.
    double amount = 0;
    bool hasAmount = false;
    // The service's date text of the next charge; empty when it sent none.
    QString nextExpected;

    static HomeRecurringRow from(const RecurringExpense &expense);
    static std::array<ListRole<HomeRecurringRow>, 5> roles();
};

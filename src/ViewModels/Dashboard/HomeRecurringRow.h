// What one recurring bill of the home screen shows: the next-bill card and the rows under it.
#pragma once

#include "Models/RecurringExpense.h"
#include "ViewModels/KeyedListModel.h"

#include <QDate>
#include <QString>

#include <array>

struct HomeRecurringRow
{
    QString id;
    QString merchantName;
    // The usual amount; 0 when the text is not one whole wire number.
    double amount = 0;
    // How often it recurs, in the chosen language.
    QString frequencyLabel;
    // When the next charge is due, counted from `today` (RecurringDueLabel).
    QString dueLabel;
    bool confirmed = false;

    static HomeRecurringRow from(const RecurringExpense &expense, QDate today);
    static std::array<ListRole<HomeRecurringRow>, 6> roles();
};

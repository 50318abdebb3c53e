// What one row of the recurring-expenses list shows of a charge, and which actions its menu
// offers.
#pragma once

#include "Models/RecurringExpense.h"
#include "ViewModels/KeyedListModel.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>

struct RecurringExpenseListRow
{
    // The charge's id in its text form, without braces.
    QString id;
    QString merchantName;
    // The usual amount; 0 when the text is not one whole wire number.
    double amount = 0;
    // In the language chosen when the row was made.
    QString frequency;
    // A reminder is set, a lead of 0 days included.
    bool hasReminder = false;
    // Local midnight of the day it is next expected; invalid when none reads.
    QDateTime nextExpected;
    // -1 when the service counted none.
    int occurrenceCount = -1;
    bool confirmed = false;
    // A confirmation (or another change) of this charge is on its way.
    bool isConfirming = false;
    // The menu's actions in order: "confirm" (only while unconfirmed), then "remove".
    QStringList actions;

    static RecurringExpenseListRow from(const RecurringExpense &expense, bool isConfirming);
    static QStringList rowActions(const RecurringExpense &expense);
    static std::array<ListRole<RecurringExpenseListRow>, 10> roles();
};

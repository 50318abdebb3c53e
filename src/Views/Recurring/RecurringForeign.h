// Lets the recurring-expenses screens make their screen objects and colour their calendar days.
#pragma once

#include "ViewModels/Recurring/CalendarDayLook.h"
#include "ViewModels/Recurring/RecurringExpenseDetailScreen.h"
#include "ViewModels/Recurring/RecurringExpensesScreen.h"

#include <QtQml/qqml.h>

struct RecurringExpensesScreenForeign
{
    Q_GADGET
    QML_FOREIGN(RecurringExpensesScreen)
    QML_NAMED_ELEMENT(RecurringExpensesScreen)
};

struct RecurringExpenseDetailScreenForeign
{
    Q_GADGET
    QML_FOREIGN(RecurringExpenseDetailScreen)
    QML_NAMED_ELEMENT(RecurringExpenseDetailScreen)
};

struct CalendarDayLookForeign
{
    Q_GADGET
    QML_FOREIGN(CalendarDayLook)
    QML_NAMED_ELEMENT(CalendarDayLook)
};

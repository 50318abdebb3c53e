// Lets the date picker make the page it shows.
#pragma once

#include "ViewModels/Components/CalendarPage.h"

#include <QtQml/qqml.h>

struct CalendarPageForeign
{
    Q_GADGET
    QML_FOREIGN(CalendarPage)
    QML_NAMED_ELEMENT(CalendarPage)
};

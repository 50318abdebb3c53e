// Lets the transaction charts make their category breakdown.
#pragma once

#include "ViewModels/Transactions/CategoryBreakdown.h"

#include <QtQml/qqml.h>

struct CategoryBreakdownForeign
{
    Q_GADGET
    QML_FOREIGN(CategoryBreakdown)
    QML_NAMED_ELEMENT(CategoryBreakdown)
};

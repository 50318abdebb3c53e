// Lets the transactions table lay its rows out in places that keep their cells.
#pragma once

#include "ViewModels/Transactions/TransactionTablePlaces.h"

#include <QtQml/qqml.h>

struct TransactionTablePlacesForeign
{
    Q_GADGET
    QML_FOREIGN(TransactionTablePlaces)
    QML_NAMED_ELEMENT(TransactionTablePlaces)
};

// Lets a screen declare how it hands a picked transaction to the inspector.
#pragma once

#include "ViewModels/Inspector/OpensTransaction.h"

#include <QtQml/qqml.h>

struct OpensTransactionForeign
{
    Q_GADGET
    QML_FOREIGN(OpensTransaction)
    QML_NAMED_ELEMENT(OpensTransaction)
};

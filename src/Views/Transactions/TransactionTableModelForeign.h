// Lets the transactions table make the model of its rows.
#pragma once

#include "ViewModels/Transactions/TransactionTableModel.h"

#include <QtQml/qqml.h>

struct TransactionTableModelForeign
{
    Q_GADGET
    QML_FOREIGN(TransactionTableModel)
    QML_NAMED_ELEMENT(TransactionTableModel)
};

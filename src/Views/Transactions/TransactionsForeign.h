// Lets the transactions screen make its screen object and read the filters sheet's model.
#pragma once

#include "ViewModels/Transactions/TransactionFiltersSheetModel.h"
#include "ViewModels/Transactions/TransactionsScreen.h"

#include <QtQml/qqml.h>

struct TransactionsScreenForeign
{
    Q_GADGET
    QML_FOREIGN(TransactionsScreen)
    QML_NAMED_ELEMENT(TransactionsScreen)
};

struct BulkTagScreenForeign
{
    Q_GADGET
    QML_FOREIGN(BulkTagScreen)
    QML_NAMED_ELEMENT(BulkTagScreen)
    QML_UNCREATABLE("Made by TransactionsScreen.")
};

struct TransactionFiltersSheetModelForeign
{
    Q_GADGET
    QML_FOREIGN(TransactionFiltersSheetModel)
    QML_NAMED_ELEMENT(TransactionFiltersSheetModel)
    QML_UNCREATABLE("Made by TransactionsScreen.")
};

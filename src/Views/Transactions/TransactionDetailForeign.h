// Lets the transaction detail and the change-category sheet make their models.
#pragma once

#include "ViewModels/Transactions/ChangeCategory.h"
#include "ViewModels/Transactions/RecategoriseViewModel.h"
#include "ViewModels/Transactions/TransactionDetail.h"

#include <QtQml/qqml.h>

// Names the transaction detail and category-change classes for QML; a view declares the first two
// itself and reaches the third through ChangeCategory.
struct TransactionDetailForeign
{
    Q_GADGET
    QML_FOREIGN(TransactionDetail)
    QML_NAMED_ELEMENT(TransactionDetail)
};

struct ChangeCategoryForeign
{
    Q_GADGET
    QML_FOREIGN(ChangeCategory)
    QML_NAMED_ELEMENT(ChangeCategory)
};

// Registered so that views can read its properties by type.
struct RecategoriseViewModelForeign
{
    Q_GADGET
    QML_FOREIGN(RecategoriseViewModel)
    QML_NAMED_ELEMENT(RecategoriseViewModel)
    QML_UNCREATABLE("Made by ChangeCategory.")
};

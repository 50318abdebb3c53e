// Lets the account detail screen make its model.
#pragma once

#include "ViewModels/Onboarding/AccountDetailModel.h"

#include <QtQml/qqml.h>

struct AccountDetailModelForeign
{
    Q_GADGET
    QML_FOREIGN(AccountDetailModel)
    QML_NAMED_ELEMENT(AccountDetailModel)
};

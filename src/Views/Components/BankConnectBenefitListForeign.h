// Lets the bank-connection benefits make their rows.
#pragma once

#include "ViewModels/BankConnect/BankConnectBenefitList.h"

#include <QtQml/qqml.h>

struct BankConnectBenefitListForeign
{
    Q_GADGET
    QML_FOREIGN(BankConnectBenefitList)
    QML_NAMED_ELEMENT(BankConnectBenefitList)
};

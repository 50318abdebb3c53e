// Lets the connect-bank screen make its model, and read it and the flow it drives.
#pragma once

#include "ViewModels/BankConnect/BankConnectViewModel.h"
#include "ViewModels/Onboarding/ConnectBankModel.h"
#include "ViewModels/Onboarding/ConnectBankModels.h"

#include <QtQml/qqml.h>

struct ConnectBankModelsForeign
{
    Q_GADGET
    QML_FOREIGN(ConnectBankModels)
    QML_NAMED_ELEMENT(ConnectBankModels)
    QML_SINGLETON
};

struct ConnectBankModelForeign
{
    Q_GADGET
    QML_FOREIGN(ConnectBankModel)
    QML_NAMED_ELEMENT(ConnectBankModel)
    QML_UNCREATABLE("Made by ConnectBankModels.create().")
};

struct BankConnectViewModelForeign
{
    Q_GADGET
    QML_FOREIGN(BankConnectViewModel)
    QML_NAMED_ELEMENT(BankConnectViewModel)
    QML_UNCREATABLE("Owned by its ConnectBankModel.")
};

// Gives the connect-bank screen its model: QML makes one per screen through the singleton, with
// the screen as its owner, so the flow lives exactly as long as the screen.
#pragma once

#include "ViewModels/BankConnect/BankConnectViewModel.h"
#include "ViewModels/Onboarding/ConnectBankModel.h"

#include <QObject>

struct BankConnectViewModelForeign
{
    Q_GADGET
    QML_FOREIGN(BankConnectViewModel)
    QML_NAMED_ELEMENT(BankConnectViewModel)
    QML_UNCREATABLE("Owned by its ConnectBankModel.")
};

class ConnectBankModels : public QObject
{
    Q_OBJECT

public:
    explicit ConnectBankModels(QObject *parent = nullptr);

    // Over the application's services; `owner` deletes it.
    Q_INVOKABLE static ConnectBankModel *create(bool isOnboardingStep, QObject *owner);
};

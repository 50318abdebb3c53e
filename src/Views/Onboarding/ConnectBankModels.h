// Gives the connect-bank screen its model: QML makes one per screen through the singleton, with
// the screen as its owner, so the flow lives exactly as long as the screen.
#pragma once

#include "ViewModels/BankConnect/BankConnectViewModel.h"
#include "ViewModels/Onboarding/ConnectBankModel.h"

#include <QObject>
#include <QtQml/qqml.h>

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

class ConnectBankModels : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    explicit ConnectBankModels(QObject *parent = nullptr);

    // Over the application's services; `owner` deletes it.
    Q_INVOKABLE static ConnectBankModel *create(bool isOnboardingStep, QObject *owner);
};

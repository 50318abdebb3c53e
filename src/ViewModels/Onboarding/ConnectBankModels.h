// Gives the connect-bank screen its model: QML makes one per screen through the singleton, with
// the screen as its owner, so the flow lives exactly as long as the screen.
#pragma once

#include "ViewModels/Onboarding/ConnectBankModel.h"

#include <QObject>

class ConnectBankModels : public QObject
{
    Q_OBJECT

public:
    explicit ConnectBankModels(QObject *parent = nullptr);

    // Over its installed wiring; `owner` deletes it.
    Q_INVOKABLE static ConnectBankModel *create(bool isOnboardingStep, QObject *owner);
};

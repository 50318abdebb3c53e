/*
 * Creates a connect-bank model over the installed dependencies, translating the flag from QML:
 * true gives the onboarding step, false the sheet for an additional bank.
 */
#include "ViewModels/Onboarding/ConnectBankModels.h"

#include "ViewModels/ScreenWiring.h"

ConnectBankModels::ConnectBankModels(QObject *parent)
    : QObject(parent)
{ }

ConnectBankModel *ConnectBankModels::create(bool isOnboardingStep, QObject *owner)
{
    return new ConnectBankModel(isOnboardingStep ? ConnectBankModel::Use::onboardingStep
                                                 : ConnectBankModel::Use::additionalBank,
                                ScreenWiring<ConnectBankModel>::dependencies(), owner);
}

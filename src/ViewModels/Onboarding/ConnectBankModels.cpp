#include "ViewModels/Onboarding/ConnectBankModels.h"

ConnectBankModels::ConnectBankModels(QObject *parent)
    : QObject(parent)
{ }

ConnectBankModel *ConnectBankModels::create(bool isOnboardingStep, QObject *owner)
{
    auto model = ConnectBankModel::forApplication(isOnboardingStep
                                                          ? ConnectBankModel::Use::onboardingStep
                                                          : ConnectBankModel::Use::additionalBank);
    model->setParent(owner);
    return model.release();
}

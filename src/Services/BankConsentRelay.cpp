/*
 * Holds the application's one relay and passes each delivered set of link parameters on as a
 * signal.
 */
#include "Services/BankConsentRelay.h"

#include "Platform/SharedInstance.h"

namespace {

SharedInstance<BankConsentRelay> &sharedRelay()
{
    static SharedInstance<BankConsentRelay> shared("BankConsentRelay");
    return shared;
}

} // namespace

std::shared_ptr<BankConsentRelay> BankConsentRelay::shared()
{
    return sharedRelay().get();
}

void BankConsentRelay::setShared(std::shared_ptr<BankConsentRelay> relay)
{
    sharedRelay().set(std::move(relay));
}

void BankConsentRelay::deliver(const QMap<QString, QString> &params)
{
    // Nothing is kept: parameters delivered while nobody listens are lost.
    Q_EMIT consentCompleted(params);
}

#include "ViewModels/BankConnect/BankConnectState.h"

BankConnectState::BankConnectState(Phase phase, const QString &errorMessage)
    : m_phase(phase)
    , m_errorMessage(errorMessage)
{ }

BankConnectState BankConnectState::idle()
{
    return {};
}

BankConnectState BankConnectState::loadingLink()
{
    return {Phase::loadingLink, {}};
}

BankConnectState BankConnectState::awaitingConsent()
{
    return {Phase::awaitingConsent, {}};
}

BankConnectState BankConnectState::polling()
{
    return {Phase::polling, {}};
}

BankConnectState BankConnectState::connected()
{
    return {Phase::connected, {}};
}

BankConnectState BankConnectState::error(const QString &message)
{
    return {Phase::error, message};
}

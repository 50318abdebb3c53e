/*
 * Named factories pair each phase with its message, and only error() supplies one, so the other
 * phases read as empty text.
 */
#include "ViewModels/BankConnect/BankConnectState.h"

#include <utility>

BankConnectState::BankConnectState(Phase phase, std::optional<LocalizedText> errorMessage)
    : m_phase(phase)
    , m_errorMessage(std::move(errorMessage))
{ }

QString BankConnectState::errorMessage() const
{
    return m_errorMessage ? m_errorMessage->text() : QString();
}

BankConnectState BankConnectState::idle()
{
    // The member defaults already give the idle phase and no message.
    return {};
}

BankConnectState BankConnectState::loadingLink()
{
    return {Phase::loadingLink, std::nullopt};
}

BankConnectState BankConnectState::awaitingConsent()
{
    return {Phase::awaitingConsent, std::nullopt};
}

BankConnectState BankConnectState::polling()
{
    return {Phase::polling, std::nullopt};
}

BankConnectState BankConnectState::connected()
{
    return {Phase::connected, std::nullopt};
}

BankConnectState BankConnectState::error(const LocalizedText &message)
{
    // Keeps the LocalizedText rather than its wording, so errorMessage() can word it anew at each
    // call.
    return {Phase::error, message};
}

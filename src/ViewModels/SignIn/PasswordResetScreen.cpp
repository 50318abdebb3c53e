/*
 * Lets the reset screen drive a shared model it does not own: the QPointer turns null when the
 * model is destroyed, and the methods then do nothing or answer false.
 */
#include "ViewModels/SignIn/PasswordResetScreen.h"

#include "ViewModels/SignIn/AuthViewModel.h"

PasswordResetScreen::PasswordResetScreen(AuthViewModel *model, QObject *parent)
    : QObject(parent)
    , m_model(model)
{
    if (!m_model)
        return;
    for (const auto signal : {&AuthViewModel::emailChanged, &AuthViewModel::isLoadingChanged})
        connect(m_model, signal, this, &PasswordResetScreen::returnSubmitsChanged);
}

bool PasswordResetScreen::returnSubmits() const
{
    return m_model && !m_model->isLoading() && !m_model->email().isEmpty();
}

void PasswordResetScreen::send()
{
    if (!m_model)
        return;
    // The operation keeps the model alive until it ends.
    auto requesting = m_model->shared_from_this()->requestPasswordReset();
}

void PasswordResetScreen::submitFromEmail()
{
    // Emptiness is not checked here, so Return on an empty address still reaches send().
    if (m_model && !m_model->isLoading())
        send();
}

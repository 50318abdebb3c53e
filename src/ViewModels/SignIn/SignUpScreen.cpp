/*
 * Decides when Return may submit the sign-up form and starts the sign-up on the AuthViewModel. The
 * model is held by QPointer, so each use checks it first, and once it is gone the screen simply
 * does nothing.
 */
#include "ViewModels/SignIn/SignUpScreen.h"

#include "ViewModels/SignIn/AuthViewModel.h"

SignUpScreen::SignUpScreen(AuthViewModel *model, QObject *parent)
    : QObject(parent)
    , m_model(model)
{
    if (!m_model)
        return;
    // These are the five values returnSubmits() reads; a condition added there needs its signal
    // here, or bindings go stale.
    for (const auto signal : {&AuthViewModel::firstNameChanged, &AuthViewModel::lastNameChanged,
                              &AuthViewModel::emailChanged, &AuthViewModel::passwordChanged,
                              &AuthViewModel::isLoadingChanged})
        connect(m_model, signal, this, &SignUpScreen::returnSubmitsChanged);
}

bool SignUpScreen::returnSubmits() const
{
    return m_model && !m_model->isLoading() && !m_model->firstName().isEmpty()
            && !m_model->lastName().isEmpty() && !m_model->email().isEmpty()
            && !m_model->password().isEmpty();
}

void SignUpScreen::signUp()
{
    if (!m_model)
        return;
    auto signingUp = m_model->shared_from_this()->signUp();
}

void SignUpScreen::submitFromPassword()
{
    if (m_model && !m_model->isLoading())
        signUp();
}

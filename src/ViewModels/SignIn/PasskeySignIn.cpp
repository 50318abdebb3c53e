/*
 * Joins one security-key dialog state to the sign-in parts in both directions: the parts are made
 * with the dialog as their prompt, and the dialog gets the function that cancels their ceremony.
 * Working state and error are read straight from the model.
 */
#include "ViewModels/SignIn/PasskeySignIn.h"

#include "ViewModels/ScreenWiring.h"
#include "ViewModels/SignIn/PasskeySignInViewModel.h"
#include "ViewModels/SignIn/SecurityKeyDialogState.h"

// m_keyDialog is declared before m_parts, so it already exists when makeParts receives it.
PasskeySignIn::PasskeySignIn(QObject *parent)
    : QObject(parent)
    , m_keyDialog(std::make_shared<SecurityKeyDialogState>())
    , m_parts(ScreenWiring<PasskeySignIn>::dependencies().makeParts(m_keyDialog))
{
    m_keyDialog->setCancelCeremony(m_parts.cancelCeremony);
    connect(m_parts.model.get(), &PasskeySignInViewModel::isWorkingChanged, this,
            &PasskeySignIn::isWorkingChanged);
    connect(m_parts.model.get(), &PasskeySignInViewModel::errorChanged, this,
            &PasskeySignIn::errorChanged);
}

PasskeySignIn::~PasskeySignIn()
{
    m_keyDialog->cancel();
}

bool PasskeySignIn::isWorking() const
{
    return m_parts.model->isWorking();
}

QString PasskeySignIn::error() const
{
    return m_parts.model->errorText();
}

void PasskeySignIn::signIn()
{
    // The attempt keeps the model alive until it ends.
    auto signingIn = m_parts.model->signInWithPasskey();
}

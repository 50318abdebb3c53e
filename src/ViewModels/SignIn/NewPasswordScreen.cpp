#include "ViewModels/SignIn/NewPasswordScreen.h"

#include "ViewModels/App/AppRouting.h"
#include "ViewModels/SignIn/AuthViewModel.h"

NewPasswordScreen::NewPasswordScreen(AuthViewModel *model, const QString &code, QObject *parent)
    : QObject(parent)
    , m_model(model)
    , m_code(code)
{
    if (!m_model)
        return;
    for (const auto signal : {&AuthViewModel::passwordChanged, &AuthViewModel::isLoadingChanged})
        connect(m_model, signal, this, &NewPasswordScreen::returnSubmitsChanged);
}

NewPasswordScreen::~NewPasswordScreen()
{
    // A password typed here must not wait in the shared model for the next screen.
    if (m_model)
        m_model->setPassword({});
}

bool NewPasswordScreen::returnSubmits() const
{
    return m_model && !m_model->isLoading() && !m_model->password().isEmpty();
}

void NewPasswordScreen::setNewPassword()
{
    if (!m_model)
        return;
    // The operation keeps the model alive until it ends.
    auto confirming = m_model->shared_from_this()->confirmPasswordReset(m_code);
}

void NewPasswordScreen::submitFromPassword()
{
    if (m_model && !m_model->isLoading())
        setNewPassword();
}

void NewPasswordScreen::requestNewLink()
{
    AppRouting::shared()->setAuthPath({AuthRoute::of(AuthRoute::passwordReset)});
}

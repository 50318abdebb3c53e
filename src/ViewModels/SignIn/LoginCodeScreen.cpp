/*
 * Sits between the login-code field and its model and gives typed and linked text one path:
 * accept() has the model clean it, starts verification once the code is complete, and returns what
 * the field must show. Changes of the model's phase and code come back as one stateChanged, while
 * a new error text asks for the focus. The wait before another code starts at the first appearance
 * and again after a resend that went through.
 */
#include "ViewModels/SignIn/LoginCodeScreen.h"

#include "Services/PendingAuthStore.h"
#include "ViewModels/App/AppRouter.h"

#include <QPointer>

#include <utility>

using CodePhase = LoginCodeViewModel::Phase;

LoginCodeScreen::LoginCodeScreen(std::shared_ptr<LoginCodeViewModel> model, QObject *parent)
    : QObject(parent)
    , m_model(std::move(model))
{
    connect(m_model.get(), &LoginCodeViewModel::phaseChanged, this, &LoginCodeScreen::stateChanged);
    connect(m_model.get(), &LoginCodeViewModel::codeChanged, this, &LoginCodeScreen::stateChanged);
    connect(m_model.get(), &LoginCodeViewModel::errorChanged, this, [this] {
        if (!m_model->errorText().isEmpty())
            Q_EMIT focusRequested();
    });
    if (const auto router = AppRouter::shared()) {
        connect(router.get(), &AppRouter::pendingLoginCodeChanged, this,
                &LoginCodeScreen::takeLinkedCode);
    }
}

bool LoginCodeScreen::isIdle() const
{
    return m_model->phase() == CodePhase::idle;
}

bool LoginCodeScreen::isVerifying() const
{
    return m_model->phase() == CodePhase::verifying || m_model->phase() == CodePhase::signedIn;
}

bool LoginCodeScreen::canVerify() const
{
    return isIdle()
            && QStringView(m_model->code()).toUcs4().size() == LoginCodeViewModel::codeLength();
}

QString LoginCodeScreen::accept(const QString &typed)
{
    if (m_model->updateCode(typed))
        verify();
    return m_model->code();
}

void LoginCodeScreen::verify()
{
    // The task starts running at the call and goes on after this handle is dropped, since the
    // model's coroutine holds the model.
    auto verifying = m_model->verify();
}

void LoginCodeScreen::resend()
{
    auto resending = resendAndRestartWait();
}

QCoro::Task<> LoginCodeScreen::resendAndRestartWait()
{
    // The screen may go while the request runs; the model outlives it, this object may not.
    const QPointer<LoginCodeScreen> self(this);
    auto resending = m_model->resend();
    const bool sent = co_await resending;
    if (!self)
        co_return;
    if (sent)
        m_countdown.start(resendCooldownSeconds);
    Q_EMIT focusRequested();
}

void LoginCodeScreen::appeared()
{
    Q_EMIT focusRequested();
    // The exchange gives false only on the first call, so coming back to the screen asks for the
    // focus but leaves the wait alone.
    if (std::exchange(m_startedFirstCountdown, true))
        return;
    m_countdown.start(resendCooldownSeconds);
}

void LoginCodeScreen::takeLinkedCode()
{
    const auto router = AppRouter::shared();
    if (!router)
        return;
    const auto linked = router->pendingLoginCode();
    if (!linked || linked->challengeId != m_model->challengeId())
        return;
    // Emptied before the code is used, so a later call finds nothing and does not submit it again.
    router->setPendingLoginCode(std::nullopt);
    accept(linked->code);
}

void LoginCodeScreen::forgetPendingStep()
{
    PendingAuthStore::clearForSignOut();
}

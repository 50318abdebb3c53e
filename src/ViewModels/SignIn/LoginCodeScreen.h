// The login-code screen's behaviour around its model: the field always shows the cleaned code,
// a complete code submits itself, a new code may be asked for only after a 60-second wait that
// restarts only once a new code went out, and a code that arrives by link for this challenge is
// typed in as if pasted.
//
// Main thread only. One per shown screen; the screen's state goes with it.
#pragma once

#include "ViewModels/SignIn/LoginCodeViewModel.h"
#include "ViewModels/SignIn/ResendCountdown.h"

#include <QObject>
#include <QString>

#include <memory>

class LoginCodeScreen : public QObject
{
    Q_OBJECT
    Q_PROPERTY(LoginCodeViewModel *model READ model CONSTANT)
    Q_PROPERTY(ResendCountdown *countdown READ countdown CONSTANT)
    // Input, "Verify" and "Send a new code" are accepted.
    Q_PROPERTY(bool isIdle READ isIdle NOTIFY stateChanged)
    // The code is being checked or was accepted: "Verify" shows its progress.
    Q_PROPERTY(bool isVerifying READ isVerifying NOTIFY stateChanged)
    // "Verify" would run now.
    Q_PROPERTY(bool canVerify READ canVerify NOTIFY stateChanged)

public:
    static constexpr int resendCooldownSeconds = 60;

    // What the screens' models are made over (SignInScreens::loginCode).
    struct Dependencies
    {
        std::shared_ptr<LoginCodeVerifying> service;
        LoginCodeViewModel::SignIn signIn;
    };

    explicit LoginCodeScreen(std::shared_ptr<LoginCodeViewModel> model, QObject *parent = nullptr);

    LoginCodeViewModel *model() const { return m_model.get(); }
    ResendCountdown *countdown() { return &m_countdown; }
    bool isIdle() const;
    bool isVerifying() const;
    bool canVerify() const;

    // The text now in the field; gives what the field must show instead (the cleaned code), and
    // submits the code once it is complete.
    Q_INVOKABLE QString accept(const QString &typed);
    Q_INVOKABLE void verify();
    // Asks for a new code; the wait starts over only when it was sent.
    Q_INVOKABLE void resend();
    // The screen came on screen: the field takes the focus, and the first time the wait starts.
    Q_INVOKABLE void appeared();
    // Takes a code that a link left for this challenge; a code for another challenge stays.
    Q_INVOKABLE void takeLinkedCode();
    // "Cancel", before the screen goes: the next launch does not come back here.
    Q_INVOKABLE void forgetPendingStep();

Q_SIGNALS:
    void stateChanged();
    // The code field should take the keyboard focus.
    void focusRequested();

private:
    QCoro::Task<> resendAndRestartWait();

    const std::shared_ptr<LoginCodeViewModel> m_model;
    ResendCountdown m_countdown;
    bool m_startedFirstCountdown = false;
};

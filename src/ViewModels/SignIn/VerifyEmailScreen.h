// The verify e-mail screen's own behaviour: it reports being seen once per visit, opens the mail
// application, and sends the confirmation e-mail again with a wait afterwards. The
// confirmation itself runs in the shared sign-in model, which the screen only follows.
//
// Main thread only. One per shown screen.
#pragma once

#include "ViewModels/SignIn/ResendCountdown.h"

#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QString>

class AuthViewModel;

class VerifyEmailScreen : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ResendCountdown *countdown READ countdown CONSTANT)

public:
    // `model` must be one the sign-in flow made (AuthViewModel::create); `cooldownSeconds` is the
    // wait after each e-mail that went out.
    VerifyEmailScreen(AuthViewModel *model, const QString &email, int cooldownSeconds,
                      QObject *parent = nullptr);

    ResendCountdown *countdown() { return &m_countdown; }

    // The screen came on screen; only the first time counts as a visit.
    Q_INVOKABLE void appeared();
    Q_INVOKABLE void openMail();
    // Sends the e-mail again; the wait starts only when it went out.
    Q_INVOKABLE void resend();
    // "Cancel", before the screen goes: the next launch does not come back here.
    Q_INVOKABLE void forgetPendingStep();

private:
    QCoro::Task<> resendAndWait();

    const QPointer<AuthViewModel> m_model;
    const QString m_email;
    const int m_cooldownSeconds;
    ResendCountdown m_countdown;
    bool m_viewed = false;
};

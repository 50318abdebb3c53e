// The password reset screen's rules over the shared sign-in model: when Return may press "Send
// Reset Link", and the two ways of asking for the reset e-mail.
//
// Main thread only. One per shown screen.
#pragma once

#include <QObject>
#include <QPointer>

class AuthViewModel;

class PasswordResetScreen : public QObject
{
    Q_OBJECT
    // The address holds something (spaces count) and nothing runs.
    Q_PROPERTY(bool returnSubmits READ returnSubmits NOTIFY returnSubmitsChanged)

public:
    // `model` must be one the sign-in flow made (AuthViewModel::create).
    explicit PasswordResetScreen(AuthViewModel *model, QObject *parent = nullptr);

    bool returnSubmits() const;

    // The main button: a blank address is refused with the model's error, nothing is sent.
    Q_INVOKABLE void send();
    // Return in the e-mail field: ignored while an operation runs.
    Q_INVOKABLE void submitFromEmail();

Q_SIGNALS:
    void returnSubmitsChanged();

private:
    const QPointer<AuthViewModel> m_model;
};

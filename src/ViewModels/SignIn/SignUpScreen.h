// The sign-up screen's rules over the shared sign-in model: when Return may press the main
// button, and the two ways of starting the sign-up.
//
// Main thread only. One per shown screen.
#pragma once

#include <QObject>
#include <QPointer>

class AuthViewModel;

class SignUpScreen : public QObject
{
    Q_OBJECT
    // Return presses "Agree and Create Account": every field holds something (spaces count)
    // and nothing runs.
    Q_PROPERTY(bool returnSubmits READ returnSubmits NOTIFY returnSubmitsChanged)

public:
    // `model` must be one the sign-in flow made (AuthViewModel::create).
    explicit SignUpScreen(AuthViewModel *model, QObject *parent = nullptr);

    bool returnSubmits() const;

    // The main button.
    Q_INVOKABLE void signUp();
    // Return in the password field: ignored while an operation runs.
    Q_INVOKABLE void submitFromPassword();

Q_SIGNALS:
    void returnSubmitsChanged();

private:
    const QPointer<AuthViewModel> m_model;
};

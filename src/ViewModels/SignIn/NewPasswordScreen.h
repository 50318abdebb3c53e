// The new password screen's rules over the shared sign-in model: when Return may press "Set New
// Password", setting the password with the code of the reset link, and giving up on the link.
// The new password is typed into the model, which the whole flow shares; it goes from there when
// this screen goes, whichever way it leaves.
//
// Main thread only. One per shown screen.
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

class AuthViewModel;

class NewPasswordScreen : public QObject
{
    Q_OBJECT
    // The password holds something (spaces count) and nothing runs.
    Q_PROPERTY(bool returnSubmits READ returnSubmits NOTIFY returnSubmitsChanged)

public:
    // `model` must be one the sign-in flow made (AuthViewModel::create); `code` is the reset
    // link's, sent as it came.
    NewPasswordScreen(AuthViewModel *model, const QString &code, QObject *parent = nullptr);
    ~NewPasswordScreen() override;

    bool returnSubmits() const;

    // The main button: a blank password is refused with the model's error, nothing is sent.
    Q_INVOKABLE void setNewPassword();
    // Return in the password field: ignored while an operation runs.
    Q_INVOKABLE void submitFromPassword();
    // "Request a new one": the flow shows the reset form straight above its first screen, and
    // this link's code is dropped.
    Q_INVOKABLE void requestNewLink();

Q_SIGNALS:
    void returnSubmitsChanged();

private:
    const QPointer<AuthViewModel> m_model;
    const QString m_code;
};

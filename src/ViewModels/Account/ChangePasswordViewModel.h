// The change-password form: the three texts as typed, their checks, the change and its outcome.
//
// The checks look at the texts without the spaces and tabs around them (line breaks count), but
// the passwords are compared and sent exactly as typed, as sign-in sends them: a password
// changed with a space at its edge must be the one the user types at the next sign-in.
//
// Main thread only. The service answers with a new token pair, which is stored before the form
// hears of success; an answer that comes after the session ended stores nothing.
#pragma once

#include "Models/SessionTokens.h"
#include "Platform/CancellationToken.h"
#include "Shared/LocalizedMessage.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

class PasswordChanging;

class ChangePasswordViewModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString currentPassword READ currentPassword WRITE setCurrentPassword NOTIFY
                       currentPasswordChanged)
    Q_PROPERTY(QString newPassword READ newPassword WRITE setNewPassword NOTIFY newPasswordChanged)
    Q_PROPERTY(QString confirmPassword READ confirmPassword WRITE setConfirmPassword NOTIFY
                       confirmPasswordChanged)
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    Q_PROPERTY(bool didSucceed READ didSucceed NOTIFY didSucceedChanged)
    // Empty when there is none.
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)

public:
    static constexpr int minimumLength = 8;

    using StoreSession = std::function<void(const SessionTokens &)>;
    using IsSignedIn = std::function<bool()>;

    ChangePasswordViewModel(std::shared_ptr<PasswordChanging> service, StoreSession storeSession,
                            IsSignedIn isSignedIn, QObject *parent = nullptr);

    // Writes the pair under the token store's lock, then renews the widget credential in a task
    // that nobody waits for and that outlives the form.
    static StoreSession defaultStoreSession();
    // True while the shared router is signed in and no sign-out has happened since this was
    // made, so that an answer from one session never lands in the next.
    static IsSignedIn defaultIsSignedIn();

    // The text shown for a failed change.
    static QString failureMessage(const std::exception &failure);

    const QString &currentPassword() const { return m_currentPassword; }
    void setCurrentPassword(const QString &text);
    const QString &newPassword() const { return m_newPassword; }
    void setNewPassword(const QString &text);
    const QString &confirmPassword() const { return m_confirmPassword; }
    void setConfirmPassword(const QString &text);
    bool isLoading() const { return m_isLoading; }
    bool didSucceed() const { return m_didSucceed; }
    std::optional<QString> error() const { return m_error.text(); }
    QString errorText() const { return m_error.textOrEmpty(); }

    // Checks, sends and stores; the outcome is only in the properties. A call while a change
    // runs returns at once. Never throws.
    QCoro::Task<> changePassword();
    // "Update Password": starts changePassword() without waiting for it.
    Q_INVOKABLE void submit();

Q_SIGNALS:
    void currentPasswordChanged();
    void newPasswordChanged();
    void confirmPasswordChanged();
    void isLoadingChanged();
    void didSucceedChanged();
    void errorChanged();

private:
    std::optional<LocalizedText> validationError() const;
    void setLoading(bool loading);
    void setDidSucceed(bool succeeded);
    void setError(const std::optional<LocalizedText> &error);

    const std::shared_ptr<PasswordChanging> m_service;
    const StoreSession m_storeSession;
    const IsSignedIn m_isSignedIn;
    QString m_currentPassword;
    QString m_newPassword;
    QString m_confirmPassword;
    bool m_isLoading = false;
    bool m_didSucceed = false;
    LocalizedMessage m_error {this, &ChangePasswordViewModel::errorChanged};
    Async::CancellationScope m_lifetime;
};

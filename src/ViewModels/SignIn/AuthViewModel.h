// The state behind the signed-out screens: sign-in with e-mail and password, account creation,
// confirmation of the new account's e-mail, a new verification e-mail, and the forgotten
// password. The sign-in flow host makes one each time it shows these screens and hands it to
// every screen of the flow.
//
// On success it hands over to the application's router: a session starts the signed-in
// application; a sign-in that needs the e-mailed code, or a new account that needs its e-mail
// confirmed, opens the next screen and saves the pending step so that a restart returns there.
//
// Main thread only. One operation runs at a time: a second tap while one runs changes nothing.
// Operations never throw: a failure ends in `error`, and every field the user typed stays as it
// was. An operation that has started finishes even when the screens go, keeping the model alive
// until then.
#pragma once

#include "Networking/Requests/InstallSource.h"
#include "Shared/LocalizedMessage.h"
#include "ViewModels/SignIn/SignupVerifyGate.h"

#include <QCoroTask>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class AppRouting;
class AuthService;
class LoginSubmitting;
class SignupVerifying;
struct LoginOutcome;

class AuthViewModel
    : public QObject
    , public std::enable_shared_from_this<AuthViewModel>
{
    Q_OBJECT
    // The text fields of the screens; the e-mail and passwords are sent exactly as typed.
    Q_PROPERTY(QString email READ email WRITE setEmail NOTIFY emailChanged)
    // The sign-in and sign-up password, and the new password of the reset screen.
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    Q_PROPERTY(QString firstName READ firstName WRITE setFirstName NOTIFY firstNameChanged)
    Q_PROPERTY(QString lastName READ lastName WRITE setLastName NOTIFY lastNameChanged)
    // The code that confirms the new account's e-mail, normally from the link in the e-mail.
    Q_PROPERTY(QString verificationCode READ verificationCode WRITE setVerificationCode NOTIFY
                       verificationCodeChanged)
    // An operation is running.
    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    // The sentences shown as an error and as information; empty when there is none.
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)
    Q_PROPERTY(QString notice READ noticeText NOTIFY noticeChanged)
    // The reset e-mail was asked for; it stays true until the user moves to another screen.
    Q_PROPERTY(bool passwordResetSent READ passwordResetSent NOTIFY passwordResetSentChanged)

public:
    // What is known of where this copy was installed from, for a sign-up; never fails.
    using InstallSourceGathering = std::function<QCoro::Task<InstallSource>()>;

    struct Dependencies
    {
        std::shared_ptr<AuthService> service;
        // None: `service`.
        std::shared_ptr<SignupVerifying> emailVerifier;
        std::shared_ptr<LoginSubmitting> loginService;
        // None: the shared attribution token store's, given up after 2 seconds.
        InstallSourceGathering installSource;
    };

    static std::shared_ptr<AuthViewModel> create(Dependencies dependencies);

    const QString &email() const { return m_email; }
    void setEmail(const QString &email);
    const QString &password() const { return m_password; }
    void setPassword(const QString &password);
    const QString &firstName() const { return m_firstName; }
    void setFirstName(const QString &firstName);
    const QString &lastName() const { return m_lastName; }
    void setLastName(const QString &lastName);
    const QString &verificationCode() const { return m_verificationCode; }
    void setVerificationCode(const QString &code);

    bool isLoading() const { return m_isLoading; }
    std::optional<QString> error() const { return m_error.text(); }
    QString errorText() const { return m_error.textOrEmpty(); }
    // In the language chosen at the call.
    std::optional<QString> notice() const { return m_notice.text(); }
    QString noticeText() const { return m_notice.textOrEmpty(); }
    bool passwordResetSent() const { return m_passwordResetSent; }
    // The user moved to another sign-in screen: a message meant for the last one must not show
    // on the next, so the error goes and the reset e-mail counts as not asked for.
    void clearScreenMessages();

    // The account just made, kept in memory for the sign-in that follows its confirmation.
    const std::optional<QString> &pendingVerificationEmail() const
    {
        return m_pendingVerificationEmail;
    }
    // Whether that account's password is still held for the sign-in. It lives in memory only,
    // and goes once used or once the confirmation screen is left behind (another sign-in, a
    // new password, a new account).
    bool hasPendingPassword() const { return !m_pendingPassword.isEmpty(); }

    // True when no text is blank: empty, or only spaces, tabs and other space separators (line
    // breaks count as text). At the first blank one sets "Please fill in all fields." as the
    // error and gives false. The texts themselves are never trimmed.
    Q_INVOKABLE bool requireFilled(const QStringList &texts);

    // Signs in with `email` and `password`.
    QCoro::Task<> logIn();
    // Makes the account from the four fields, then opens the confirmation screen.
    QCoro::Task<> signUp();
    // Confirms the new account's e-mail with `verificationCode`, then signs in with the account
    // just made when its password is still held; otherwise returns to the sign-in screen with
    // the e-mail filled in and a notice. Does nothing while a confirmation runs or once one
    // succeeded, until the next account is made.
    QCoro::Task<> verifyEmail();
    // The three below give whether they ran (false while another operation runs, and for the
    // two reset steps also when their field is blank, with the error set).
    QCoro::Task<bool> resendVerification(const QString &email);
    // Asks for the reset e-mail for `email`.
    QCoro::Task<bool> requestPasswordReset();
    // Sets `password` as the new password with the code of the reset link, then returns to the
    // sign-in screen.
    QCoro::Task<bool> confirmPasswordReset(const QString &code);

Q_SIGNALS:
    void emailChanged();
    void passwordChanged();
    void firstNameChanged();
    void lastNameChanged();
    void verificationCodeChanged();
    void isLoadingChanged();
    void errorChanged();
    void noticeChanged();
    void passwordResetSentChanged();

private:
    explicit AuthViewModel(Dependencies dependencies);

    // Runs the body as the one operation of the moment: clears the error and notice, shows
    // loading, and turns a failure into `error`. False, with nothing changed, while another
    // runs.
    QCoro::Task<bool> gatedRun(std::function<QCoro::Task<>()> body);
    // A session starts; a code challenge opens the code screen.
    void continueSignIn(const LoginOutcome &outcome);
    void returnToSignInAfterVerification();

    void setLoading(bool loading);
    void setError(const std::optional<LocalizedText> &error);
    static AppRouting &router();

    const std::shared_ptr<AuthService> m_service;
    const std::shared_ptr<LoginSubmitting> m_loginService;
    const std::shared_ptr<SignupVerifying> m_emailVerifier;
    const InstallSourceGathering m_installSource;

    QString m_email;
    QString m_password;
    QString m_firstName;
    QString m_lastName;
    QString m_verificationCode;
    // Also the gate of the operations: true exactly while one runs.
    bool m_isLoading = false;
    LocalizedMessage m_error {this, &AuthViewModel::errorChanged};
    LocalizedMessage m_notice {this, &AuthViewModel::noticeChanged};
    bool m_passwordResetSent = false;
    std::optional<QString> m_pendingVerificationEmail;
    QString m_pendingPassword;
    SignupVerifyGate m_verifyGate;
};

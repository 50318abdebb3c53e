// The screen of the e-mailed login code: it keeps the typed code clean, verifies it once it is
// complete, asks for a new code, and hands the session on once the code is accepted. It also
// carries the choice to remember this computer, with which the service issues a token that lets
// later sign-ins here skip the code.
//
// Main thread only. The phase is the model's only exclusion: input, verification and a new code
// are accepted only while idle, so a verification and a resend never overlap. Operations never
// throw: a failure ends in `error`. A request that has started finishes even when the screen
// goes, keeping the model alive until then.
#pragma once

#include "Models/LoginResponse.h"
#include "Shared/LocalizedMessage.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class LoginCodeVerifying;

class LoginCodeViewModel
    : public QObject
    , public std::enable_shared_from_this<LoginCodeViewModel>
{
    Q_OBJECT
    // Numeric characters only, at most codeLength of them.
    Q_PROPERTY(QString code READ code NOTIFY codeChanged)
    // The digits of a complete code.
    Q_PROPERTY(int codeLength READ codeLength CONSTANT)
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)
    Q_PROPERTY(bool rememberDevice READ rememberDevice WRITE setRememberDevice NOTIFY
                       rememberDeviceChanged)
    // Empty when there is none.
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)
    Q_PROPERTY(QString challengeId READ challengeId CONSTANT)

public:
    enum class Phase {
        idle, // waiting for input
        verifying, // the code is being verified
        resending, // a new code is being asked for
        signedIn, // the code was accepted; nothing more is accepted
    };
    Q_ENUM(Phase)

    // What to do with the session once the code is accepted.
    using SignIn = std::function<void(const LoginResponse &)>;

    static constexpr int codeLength() { return 6; }

    // For the challenge of the sign-in that asked for the code.
    static std::shared_ptr<LoginCodeViewModel>
    create(const QString &challengeId, std::shared_ptr<LoginCodeVerifying> service, SignIn signIn);

    // Starts the session of the response with the application's router.
    static void defaultSignInAction(const LoginResponse &response);

    const QString &code() const { return m_code; }
    Phase phase() const { return m_phase; }
    bool rememberDevice() const { return m_rememberDevice; }
    void setRememberDevice(bool remember);
    std::optional<QString> error() const { return m_error.text(); }
    QString errorText() const { return m_error.textOrEmpty(); }
    const QString &challengeId() const { return m_challengeId; }

    // Takes the text now in the field: keeps its numeric characters (digits of any script), in
    // order, up to codeLength(), and clears the error when that changes the code. Gives true when
    // the code is complete; the screen then starts verify(). While not idle it changes nothing and
    // gives false, and the screen puts `code` back into the field.
    Q_INVOKABLE bool updateCode(const QString &text);
    // Verifies a complete code while idle; otherwise does nothing. A refused code empties the
    // field and shows the service's sentence.
    QCoro::Task<> verify();
    // Asks for a new code for the same challenge while idle, and gives whether it was sent. On
    // success the field and the error are cleared; on failure the typed code stays.
    QCoro::Task<bool> resend();

Q_SIGNALS:
    void codeChanged();
    void phaseChanged();
    void rememberDeviceChanged();
    void errorChanged();

private:
    LoginCodeViewModel(const QString &challengeId, std::shared_ptr<LoginCodeVerifying> service,
                       SignIn signIn);

    void setCode(const QString &code);
    void setPhase(Phase phase);
    void setError(const std::optional<LocalizedText> &error);

    const QString m_challengeId;
    const std::shared_ptr<LoginCodeVerifying> m_service;
    const SignIn m_signIn;
    QString m_code;
    Phase m_phase = Phase::idle;
    bool m_rememberDevice = true;
    LocalizedMessage m_error {this, &LoginCodeViewModel::errorChanged};
};

// Adding a passkey to the signed-in account from this computer: it learns whether the account may
// have passkeys and which proof it gives first (its current password, or a six-digit code the
// service e-mails on request), sends that e-mail with a one-minute wait before the next, asks for
// registration options with the proof, has the security key create the passkey, registers it
// under the computer's name and records that this computer now holds one, so the passkey offer
// stays away.
//
// Main thread only. Operations never throw: every outcome lands in the properties, and every
// failure returns to Proof with its sentence in `error` (none for a dismissed key dialog). The
// phase guards sendCode() and create(); load() has no guard, and its answer sets the phase
// whenever it arrives. An operation that has started finishes even when the screen goes, keeping
// the model alive until then.
#pragma once

#include "Models/Passkey.h"
#include "Networking/Requests/PasskeyProofKind.h"
#include "Platform/CancellationToken.h"
#include "Shared/LocalizedMessage.h"

#include <QCoroTask>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class PasskeyCeremonyPerforming;
class PasskeyManaging;

class PasskeyAddViewModel
    : public QObject
    , public std::enable_shared_from_this<PasskeyAddViewModel>
{
    Q_OBJECT
    Q_PROPERTY(Phase phase READ phase NOTIFY phaseChanged)
    // The e-mailed code rather than the password proves the account.
    Q_PROPERTY(bool asksForCode READ asksForCode NOTIFY proofKindChanged)
    Q_PROPERTY(bool codeWasSent READ codeWasSent NOTIFY codeWasSentChanged)
    // Seconds before another code may be asked for; the screen counts it down.
    Q_PROPERTY(int resendCooldown READ resendCooldown WRITE setResendCooldown NOTIFY
                       resendCooldownChanged)
    Q_PROPERTY(bool hasCreated READ hasCreated NOTIFY createdChanged)
    Q_PROPERTY(QString password READ password WRITE setPassword NOTIFY passwordChanged)
    // Written through setCode().
    Q_PROPERTY(QString code READ code NOTIFY codeChanged)
    // Empty when there is none.
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)
    Q_PROPERTY(bool canSubmit READ canSubmit NOTIFY canSubmitChanged)
    Q_PROPERTY(int codeLength READ codeLengthValue CONSTANT)

public:
    // Capitalised so that QML can read them (PasskeyAddViewModel.Proof).
    enum class Phase {
        // The account's passkey list is on its way.
        Loading,
        // Waiting for the proof; where every failure returns.
        Proof,
        SendingCode,
        // Options, the key's ceremony and the registration are under way.
        Creating,
        Done,
        // The account may not have passkeys.
        Unavailable,
    };
    Q_ENUM(Phase)

    static constexpr int codeLength = 6;
    static constexpr int resendCooldownSeconds = 60;

    struct Dependencies
    {
        std::shared_ptr<PasskeyManaging> service;
        std::shared_ptr<PasskeyCeremonyPerforming> ceremony;
        // What the computer is called, as the service is told at sign-in; asked when a passkey
        // is registered. Never fails.
        std::function<QCoro::Task<QString>()> deviceName;
        // Notes that this computer now holds a passkey of the signed-in user. Never fails.
        std::function<QCoro::Task<>()> recordDevicePasskey;
    };

    static std::shared_ptr<PasskeyAddViewModel> create(Dependencies dependencies);

    // The computer's name from the desktop, asked off the main thread, as AuthService labels
    // it: "this computer" in the application's language when the desktop gives none.
    static QCoro::Task<QString> computerDeviceName();
    // Marks the device passkey of the signed-in user (asked of the shared client) in the
    // passkey offer's history, in the standard preferences; nothing when no user is known.
    static QCoro::Task<> markDeviceHasPasskey();

    Phase phase() const { return m_phase; }
    static int codeLengthValue() { return codeLength; }
    PasskeyProofKind proofKind() const { return m_proofKind; }
    bool asksForCode() const { return m_proofKind == PasskeyProofKind::emailedCode; }
    bool codeWasSent() const { return m_codeWasSent; }
    int resendCooldown() const { return m_resendCooldown; }
    void setResendCooldown(int seconds);
    const std::optional<Passkey> &created() const { return m_created; }
    bool hasCreated() const { return m_created.has_value(); }
    const QString &password() const { return m_password; }
    void setPassword(const QString &password);
    const QString &code() const { return m_code; }
    std::optional<QString> error() const { return m_error.text(); }
    QString errorText() const { return m_error.textOrEmpty(); }

    // Whether create() would start: in Proof, with a password typed, or with a sent code of six
    // digits.
    bool canSubmit() const;

    // The code field's write path: decimal digits of any script, as ASCII digits, at most six;
    // everything else typed is dropped. A new code clears the error.
    Q_INVOKABLE void setCode(const QString &typed);

    // Asks for the account's passkey list and settles the proof and the phase from it.
    // A load stopped through `token` (its screen went) writes nothing.
    QCoro::Task<> load(Async::CancellationToken token);
    // True when a code went out. Refused (false, nothing changes) outside Proof or while the
    // cooldown runs.
    QCoro::Task<bool> sendCode();
    // The whole registration; nothing unless canSubmit().
    QCoro::Task<> create();

Q_SIGNALS:
    void phaseChanged();
    void proofKindChanged();
    void codeWasSentChanged();
    void resendCooldownChanged();
    void createdChanged();
    void passwordChanged();
    void codeChanged();
    void errorChanged();
    void canSubmitChanged();

private:
    explicit PasskeyAddViewModel(Dependencies dependencies);

    void setPhase(Phase phase);
    void setProofKind(PasskeyProofKind kind);
    void setCodeWasSent(bool sent);
    void setCreated(const std::optional<Passkey> &passkey);
    void setCodeText(const QString &code);
    void setError(const std::optional<LocalizedText> &error);
    // Every write that may move canSubmit ends here.
    void updateCanSubmit();
    // The registration failed with what is being handled: back to Proof with its sentence.
    void recoverFromCreationFailure();

    const Dependencies m_dependencies;
    Phase m_phase = Phase::Loading;
    PasskeyProofKind m_proofKind = PasskeyProofKind::password;
    bool m_codeWasSent = false;
    int m_resendCooldown = 0;
    std::optional<Passkey> m_created;
    QString m_password;
    QString m_code;
    LocalizedMessage m_error {this, &PasskeyAddViewModel::errorChanged};
    bool m_canSubmit = false;
};

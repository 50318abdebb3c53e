// The passkey button of the signed-out screens. One tap runs the whole sign-in: it asks the
// service for a sign-in attempt, has the security key sign its challenge, sends the signature
// back, notes that this computer holds a passkey of the user (so the offer to add one stays
// away), and starts the session. The user names no account: the key offers what it holds.
//
// Main thread only. isWorking is the only exclusion: a tap while an attempt runs gives false and
// changes nothing, so two key dialogs never overlap. Never throws: a failure ends in `error`
// (none for a cancelled dialog), which stays until the next attempt. Nothing is retried, and the
// next tap asks for a new attempt. An attempt that has started finishes even when the screen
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

class PasskeyCeremonyPerforming;
class PasskeySigningIn;

class PasskeySignInViewModel
    : public QObject
    , public std::enable_shared_from_this<PasskeySignInViewModel>
{
    Q_OBJECT
    // The screen disables the button meanwhile.
    Q_PROPERTY(bool isWorking READ isWorking NOTIFY isWorkingChanged)
    // Shown under the button; empty when there is none.
    Q_PROPERTY(QString error READ errorText NOTIFY errorChanged)

public:
    struct Dependencies
    {
        std::shared_ptr<PasskeySigningIn> service;
        std::shared_ptr<PasskeyCeremonyPerforming> ceremony;
        // Notes that this computer holds a passkey of the user with this id.
        std::function<void(const QString &userID)> recordDevicePasskey;
        // Starts the session.
        std::function<void(const LoginResponse &)> signIn;
    };

    static std::shared_ptr<PasskeySignInViewModel> create(Dependencies dependencies);

    // Marks the device passkey in the passkey offer's history, in the standard preferences.
    static void recordDevicePasskeyAction(const QString &userID);

    bool isWorking() const { return m_isWorking; }
    // In the language chosen at the call.
    std::optional<QString> error() const { return m_error.text(); }
    QString errorText() const { return m_error.textOrEmpty(); }

    // True when the user ended up signed in; false otherwise, also when an attempt was already
    // running.
    QCoro::Task<bool> signInWithPasskey();

Q_SIGNALS:
    void isWorkingChanged();
    void errorChanged();

private:
    explicit PasskeySignInViewModel(Dependencies dependencies);

    void setWorking(bool working);

    const Dependencies m_dependencies;
    bool m_isWorking = false;
    LocalizedMessage m_error {this, &PasskeySignInViewModel::errorChanged};
};

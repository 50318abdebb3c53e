// The passkey offers' history in the preferences, per user: "passkeyPrompt.<user id>.asks"
// (integer), ".lastAsked" (date) and ".deviceHasPasskey" (bool). The keys outlive sign-out on
// purpose: one user's record survives other users' sessions on the same computer.
#pragma once

#include "Services/PasskeyPromptHistory.h"

#include <QDateTime>
#include <QString>

class UserDefaults;

class PasskeyPromptHistoryStore
{
public:
    // The defaults must outlive the store.
    explicit PasskeyPromptHistoryStore(UserDefaults *defaults);
    // Over the standard defaults.
    PasskeyPromptHistoryStore();

    // A key that is missing or holds another type reads as none asked, never asked and no
    // passkey here.
    PasskeyPromptHistory history(const QString &userID) const;

    // One more ask, shown at `when`.
    void recordAsk(const QString &userID, const QDateTime &when) const;
    void recordDevicePasskey(const QString &userID) const;
    void forgetDevicePasskey(const QString &userID) const;

private:
    UserDefaults *m_defaults;
};

// What the passkey ceremony asks of the user while it works with a security key: the
// application's own dialog, since the desktop offers no passkey sheet. Called on the main
// thread. Each ask replaces what the dialog showed before; the dialog's Cancel button ends the
// ceremony through PlatformPasskeyCeremony::cancel().
#pragma once

#include <QByteArray>
#include <QCoroTask>

#include <optional>

class SecurityKeyPrompt
{
public:
    virtual ~SecurityKeyPrompt() = default;

    // No key is plugged in yet; the ceremony goes on by itself once one is.
    virtual void askToInsertKey() = 0;
    // The key waits for the user's touch (or fingerprint).
    virtual void askToTouchKey() = 0;
    // The key's PIN as typed, in UTF-8; none when the user cancels. The ceremony wipes the bytes
    // once the key has them, so the prompt keeps no copy of its own.
    virtual QCoro::Task<std::optional<QByteArray>> askForPin() = 0;
    // The ceremony is over, whatever its outcome: the dialog closes.
    virtual void finished() = 0;
};

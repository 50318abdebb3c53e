// What this computer remembers of the passkey offers made to one user.
#pragma once

#include <QDateTime>
#include <QtGlobal>

#include <optional>

struct PasskeyPromptHistory
{
    // How many times the offer was shown to this user here.
    qint64 asks = 0;
    std::optional<QDateTime> lastAsked;
    // This computer is known to hold one of the user's passkeys.
    bool deviceHasPasskey = false;

    friend bool operator==(const PasskeyPromptHistory &, const PasskeyPromptHistory &) = default;
};

// A failure of the security key or its library, as the application records it.
#pragma once

#include "Models/PasskeyFailureKind.h"

#include <QString>

#include <optional>

struct PasskeyFailure
{
    // Where the code comes from (the library's name, say).
    QString domain;
    qint64 code = 0;
    // What went wrong in words, when the source gives any.
    std::optional<QString> reason;
    PasskeyFailureKind kind = PasskeyFailureKind::other;

    // Nothing for a cancellation. Any other failure writes one line at critical level to the
    // "pelfin.passkey" log category, "Passkey failed: domain=<domain> code=<code> reason=<reason
    // or none>", and sends "Passkey ceremony failed" to the error reporter with the same facts in
    // the context "passkey".
    void report() const;

    friend bool operator==(const PasskeyFailure &, const PasskeyFailure &) = default;
};

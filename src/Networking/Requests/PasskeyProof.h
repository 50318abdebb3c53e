// What the account proves before a passkey may be added to it: its current password, or a code
// the service e-mailed to it when the service asks for one instead.
#pragma once

#include "Networking/Requests/PasskeyProofKind.h"

#include <QString>

class JsonBody;

class PasskeyProof
{
public:
    static PasskeyProof password(const QString &currentPassword);
    static PasskeyProof emailedCode(const QString &code);

    PasskeyProofKind kind() const { return m_kind; }
    // The password or the code, as the user typed it.
    const QString &text() const { return m_text; }

    // The whole body of the registration-options request, one text member:
    // {"currentPassword": ...} or {"code": ...}.
    JsonBody body() const;

    // The same kind of proof with the same text.
    friend bool operator==(const PasskeyProof &, const PasskeyProof &) = default;

private:
    PasskeyProof(PasskeyProofKind kind, const QString &text);

    PasskeyProofKind m_kind;
    QString m_text;
};

/*
 * Holds one proof of the user's identity, password or e-mailed code, and writes it as a request
 * body.
 */
#include "Models/PasskeyProof.h"

#include "Platform/JsonBody.h"

PasskeyProof PasskeyProof::password(const QString &currentPassword)
{
    return PasskeyProof(Kind::password, currentPassword);
}

PasskeyProof PasskeyProof::emailedCode(const QString &code)
{
    return PasskeyProof(Kind::emailedCode, code);
}

PasskeyProof::PasskeyProof(Kind kind, const QString &text)
    : m_kind(kind)
    , m_text(text)
{ }

JsonBody PasskeyProof::body() const
{
    // The kind picks the key, so the code 123456 becomes {"code": "123456"}.
    return JsonBody().set(m_kind == Kind::password ? "currentPassword" : "code", m_text);
}

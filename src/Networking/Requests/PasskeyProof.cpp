/*
 * Pairs a proof text with its kind, which later decides how the request body names it.
 */
#include "Networking/Requests/PasskeyProof.h"

#include "Platform/JsonBody.h"

PasskeyProof PasskeyProof::password(const QString &currentPassword)
{
    return PasskeyProof(PasskeyProofKind::password, currentPassword);
}

PasskeyProof PasskeyProof::emailedCode(const QString &code)
{
    return PasskeyProof(PasskeyProofKind::emailedCode, code);
}

PasskeyProof::PasskeyProof(PasskeyProofKind kind, const QString &text)
    : m_kind(kind)
    , m_text(text)
{ }

JsonBody PasskeyProof::body() const
{
    // The member name is the only trace of the kind in the body, so it must follow m_kind.
    return JsonBody().set(m_kind == PasskeyProofKind::password ? "currentPassword" : "code",
                          m_text);
}

/*
 * Builds the two requests of a passkey sign-in: signInOptions is sent first, and signIn then
 * returns its session id together with the credential.
 */
#include "Networking/Routers/PublicPasskeyRouter.h"

using namespace Qt::StringLiterals;

PublicPasskeyRouter PublicPasskeyRouter::signIn(const QString &sessionId,
                                                const JsonBody &credential)
{
    return PublicPasskeyRouter(
            {.method = "POST",
             .path = u"auth/passkeys/authenticate/"_s,
             .body = JsonBody().set("sessionId", sessionId).set("credential", credential)});
}

// Takes no account name, so the body has no entries.
PublicPasskeyRouter PublicPasskeyRouter::signInOptions()
{
    return PublicPasskeyRouter({.method = "POST",
                                .path = u"auth/passkeys/authenticate/options/"_s,
                                .body = JsonBody()});
}

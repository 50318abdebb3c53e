// Signing in with a passkey: asked before a session exists, so without a bearer token, and a
// refusal never starts a session refresh. Callers read status and body; the answers named below
// are those of a 2xx status.
#pragma once

#include "Networking/EndpointRouter.h"

class PublicPasskeyRouter : public EndpointRouter<RouterSession::publicAccess>
{
public:
    // The session id of the sign-in options and the security key's assertion, as the service
    // receives it; sent unchanged. Answered with a LoginResponse.
    static PublicPasskeyRouter signIn(const QString &sessionId, const JsonBody &credential);
    // Answered with PasskeySignInOptions.
    static PublicPasskeyRouter signInOptions();

private:
    using EndpointRouter::EndpointRouter;
};

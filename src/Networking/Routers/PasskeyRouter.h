// The signed-in user's passkeys: proving the account, registering a new passkey, listing,
// renaming and deleting them. Every answer's status carries its meaning (a refusal names its
// reason), so callers read status and body; the answers named below are those of a 2xx status.
#pragma once

#include "Networking/EndpointRouter.h"
#include "Networking/Requests/PasskeyProof.h"

#include <optional>

class PasskeyRouter : public EndpointRouter<RouterSession::authenticated>
{
public:
    // Answered with a PasskeyCreationResponse.
    static PasskeyRouter registrationOptions(const PasskeyProof &proof);
    // The credential the security key created, as the service receives it; sent unchanged. An
    // absent name is left out, an empty one is sent. Answered with the new Passkey.
    static PasskeyRouter register_(const JsonBody &credential, const std::optional<QString> &name);
    static PasskeyRouter rename(const QString &id, const QString &name);
    static PasskeyRouter delete_(const QString &id);
    // Answered with a PasskeyList.
    static PasskeyRouter list();
    // E-mails the code of an emailedCode proof.
    static PasskeyRouter sendCode();

private:
    using EndpointRouter::EndpointRouter;
};

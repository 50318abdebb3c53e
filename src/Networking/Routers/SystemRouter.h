// The service's own version and its verdict on the running application's version. Both are asked
// without a signed-in user: no bearer token, no session recovery. The version being judged travels
// in the headers every session adds.
#pragma once

#include "Networking/EndpointRouter.h"

class SystemRouter : public EndpointRouter<RouterSession::publicAccess>
{
public:
    // Answered with a BackendVersionInfo.
    static SystemRouter version();
    // Answered with an AppVersionVerdict.
    static SystemRouter appVersion();

private:
    using EndpointRouter::EndpointRouter;
};

// Redeeming a handoff code: the code with which charges found by the assistant are imported.
#pragma once

#include "Networking/EndpointRouter.h"

class HandoffRouter : public EndpointRouter<RouterSession::authenticated>
{
public:
    // The code as typed or as a link carried it; sent unchanged. The caller reads the status.
    static HandoffRouter redeem(const QString &code);

private:
    using EndpointRouter::EndpointRouter;
};

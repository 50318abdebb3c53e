// The feature flags and experiment assignments the service decides for the signed-in user.
#pragma once

#include "Networking/EndpointRouter.h"

class FeatureFlagRouter : public EndpointRouter<RouterSession::authenticated>
{
public:
    // Answered with an object from flag name to boolean.
    static FeatureFlagRouter flags();
    // Answered with an ExperimentsResponse.
    static FeatureFlagRouter experiments();

private:
    using EndpointRouter::EndpointRouter;
};

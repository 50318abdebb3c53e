/*
 * Builds two GET requests without query or body, the experiments nested under the path of the
 * flags.
 */
#include "Networking/Routers/FeatureFlagRouter.h"

using namespace Qt::StringLiterals;

FeatureFlagRouter FeatureFlagRouter::flags()
{
    return FeatureFlagRouter({.method = "GET", .path = u"features/"_s});
}

FeatureFlagRouter FeatureFlagRouter::experiments()
{
    return FeatureFlagRouter({.method = "GET", .path = u"features/experiments/"_s});
}

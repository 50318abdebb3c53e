/*
 * Builds two GET requests that take no input, each with the content-type declaration switched off.
 */
#include "Networking/Routers/SystemRouter.h"

using namespace Qt::StringLiterals;

SystemRouter SystemRouter::version()
{
    return SystemRouter({.method = "GET", .path = u"version/"_s, .declaresContentType = false});
}

SystemRouter SystemRouter::appVersion()
{
    return SystemRouter({.method = "GET", .path = u"app-version/"_s, .declaresContentType = false});
}

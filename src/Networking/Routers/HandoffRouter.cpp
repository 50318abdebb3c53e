/*
 * Builds the one POST request that redeems a handoff code, with the code in its JSON body.
 */
#include "Networking/Routers/HandoffRouter.h"

using namespace Qt::StringLiterals;

HandoffRouter HandoffRouter::redeem(const QString &code)
{
    return HandoffRouter({.method = "POST",
                          .path = u"connectors/handoff/redeem/"_s,
                          .body = JsonBody().set("code", code)});
}

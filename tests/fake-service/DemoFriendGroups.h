// The demo user's answer to the friend-group consent, kept for the service's life so that the
// Friends page shows the groups once the user has agreed and the invitation again after a
// decline. The user starts without an answer; the disclosure stays the one the table answered.
// Safe to use from any thread.
#pragma once

#include "RouteTable.h"

namespace Fake::DemoFriendGroups {

// Adds GET and POST user/friend-groups/consent/, which win over the routes already in the table.
// POST takes {"granted": bool} and answers 204; any other body is refused with 400.
void addRoutes(RouteTable &routes);

} // namespace Fake::DemoFriendGroups

// The refusals of the passkey routes, on top of their demo answers: the proofs the registration
// options turn away, by the service's codes.
#pragma once

#include "RouteTable.h"

namespace Fake::DemoPasskeys {

// Wraps the registration-options route already in the table: the current password
// "wrong-password" is refused with "incorrect_current_password", the e-mailed codes "000000" with
// "passkey_code_incorrect", "111111" with "passkey_code_expired" and "222222" with
// "passkey_code_too_many_attempts" (400 each); every other proof gets the route's own answer.
void addRoutes(RouteTable &routes);

} // namespace Fake::DemoPasskeys

// The sign-in accounts of the fake service, so that every path of the sign-in screens can be
// walked against it (scripts/run lists them in the README):
//
// - demo@orvanta.example with the password "orvanta-demo" signs in with an e-mailed code: the
//   answer is a code challenge, and the code "123456" finishes it; any other code is refused.
//   Verifying with rememberDevice true brings a device token, and a sign-in that sends it back
//   is answered with a session straight away.
// - quick@orvanta.example with the same password signs in without a code.
// - newcomer@orvanta.example with the same password signs in without a code, as a user of its own
//   who has no bank connected yet (DemoNewcomer.h).
// - An account signed up while the fake runs signs in with the password it signed up with,
//   without a code, as a user of its own who, like the newcomer, starts without a bank
//   (DemoFreshAccounts.h); a wrong password is refused as above.
// - locked@orvanta.example is refused whatever the password (401), as is a wrong password for
//   the accounts above (400); both with {"detail": <sentence>}.
// - Any other e-mail signs in as the demo user straight away, so that a local run needs no
//   account at all; a code for a challenge this fake did not issue is accepted.
//
// Sign-up refuses the e-mail of an account above, one signed up already, and blank fields, as the
// service does, with messages per field; any other makes the account. The e-mail confirmation
// accepts every code but "000000" (refused as invalid) and "111111" (refused as
// "already_verified"); the password reset refuses the code "000000" and a new password shorter than
// 8 characters. The password change refuses the current password "wrong-password" ({"detail":
// <sentence>}) and the new password "password123" (a message for "newPassword"); any other pair
// gets the demo token pair.
//
// Every other session carries the demo user (DemoUser.h wraps these routes).
#pragma once

#include "DemoFreshAccounts.h"
#include "RouteTable.h"

#include <memory>

namespace Fake::DemoAccounts {

// Adds the routes of auth/login/, auth/login/verify/, accounts/signup/, accounts/signup/verify/
// accounts/password/reset/verified/ and auth/password/change/, which win over the routes already in
// the table. The accounts signed up are added to `freshAccounts`.
void addRoutes(RouteTable &routes, const std::shared_ptr<DemoFreshAccounts> &freshAccounts);

} // namespace Fake::DemoAccounts

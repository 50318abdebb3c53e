// How a libfido2 status reads as a passkey failure: what the user is told, and whether it is a
// fault worth logging and reporting or the user's own choice.
#pragma once

#include "Models/PasskeyFailure.h"

// Domain "libfido2", the status as the code, the library's name for it as the reason ("libfido2
// could not be loaded" for fido2LibraryMissing), and the kind: the user's cancel or a wait that ran
// out is cancelled; no credential for the relying party is noPasskey, an excluded one
// alreadyHasPasskey; a key that cannot hold a discoverable, verified credential is notHandled; an
// answer that does not read is invalidResponse; a PIN that is missing, wrong or blocked has a kind
// of its own, and so has a library that is not installed; anything else is other.
PasskeyFailure fido2Failure(int status);

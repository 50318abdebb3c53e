// The sentence a sign-in screen shows for a failed operation.
#pragma once

#include "Shared/LocalizedText.h"

#include <exception>

// An APIError's own sentence (the service's words when its answer carried some); for any other
// error the general one, in the language of the moment, and a warning in the log, once.
LocalizedText signInFailureSentence(const std::exception &error);

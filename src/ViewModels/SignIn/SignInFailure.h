// The sentence a sign-in screen shows for a failed operation.
#pragma once

#include <QString>

#include <exception>

// An APIError's own sentence (the service's words when its answer carried some); for any other
// error the general one, in the application's language, and a warning in the log.
QString signInFailureSentence(const std::exception &error);

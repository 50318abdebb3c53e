// The sentence a game screen shows for a failed request.
#pragma once

#include <QString>

#include <exception>

// The client's own description of an APIError (the service's message when it sent one); for
// anything else a general sentence, since no other error of these screens is written for users.
// In the language chosen at the moment of the call.
QString failureDescription(const std::exception_ptr &failure);

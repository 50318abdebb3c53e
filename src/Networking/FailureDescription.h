// The words for a failed request, in the language chosen at the moment of the call: what a screen
// shows for the cause an Async::Outcome carries.
#pragma once

#include <QString>

#include <exception>
#include <optional>

// The service's own words for a refusal (an answer of status 400 to 499): an APIError's message or
// its messages per field, a CodedRefusal's "detail". None for any other failure, a 5xx included,
// and for a refusal that came without words.
std::optional<QString> refusalText(const std::exception_ptr &failure);

// The service's own words when it gave some, else the client's description of an APIError; for
// anything else a general sentence, since no other error reaching a screen is written for users.
// The failure must not be null.
QString failureDescription(const std::exception_ptr &failure);

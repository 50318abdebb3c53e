// The checks an answer must pass before it is read.
#pragma once

#include "Networking/HTTPError.h"

#include <QByteArrayView>

#include <functional>
#include <optional>

struct HTTPResponse;

// Gives the error that fails the response, or none when it passes. Only called for answers
// (responses with a status).
using ResponseValidator = std::function<std::optional<HTTPError>(const HTTPResponse &)>;

namespace ResponseValidation {

// A status from 200 to 299 and, when the body is not empty, a Content-Type that the request's
// Accept allows.
std::optional<HTTPError> standard(const HTTPResponse &response);

// Whether a Content-Type (parameters ignored) is one of the media ranges of an Accept value
// ("application/json", "text/*", "*/*"; parameters and q-values ignored). No Accept allows all.
bool acceptsContentType(std::optional<QByteArrayView> accept, QByteArrayView contentType);

} // namespace ResponseValidation

// Telling a stopped request from a failure, for models that show failures and must not show a
// stop.
#pragma once

#include <exception>

// True for a task that was cancelled (Async::Cancelled) and for an exchange the HTTP session
// reports as stopped without an answer because it was cancelled (HTTPError noAnswer with
// QNetworkReply::OperationCanceledError); false for anything else, a time-out included. An error
// that wraps a cancellation (an APIError, a retrier's failure) is not looked into: our client
// reports an aborted request as APIError::noResponse(), so a model tells its own stop by its
// cancellation token, not by the error.
bool isCancellation(std::exception_ptr error);

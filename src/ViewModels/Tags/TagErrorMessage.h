// The sentence a tag screen shows for a failed tag request: the service's tag codes worded, the
// retryable conflict named, the service's own message for codes it does not know.
#pragma once

#include <QString>

#include <exception>

// Never fails. A cancellation passed in is described like any other error: whether it is shown
// is the caller's choice. In the language chosen at the moment of the call.
QString tagErrorMessage(const std::exception_ptr &failure);

// How a failed response becomes the APIError its caller sees. Decoded and raw-data requests
// arrive as the same HTTPResponse, so one reading serves every request family.
#pragma once

#include "Networking/APIError.h"
#include "Shared/AppVersionVerdict.h"

#include <functional>
#include <optional>

struct HTTPResponse;

namespace APIErrorMapping {

using UpdateHook = std::function<void(const AppVersionVerdict &)>;

// The verdict of a response that demands an update: the one a session refresh was answered with
// (the retrier failed the request with APIError::updateRequired), else the one a 426 refusal
// carries.
std::optional<AppVersionVerdict> updateVerdict(const HTTPResponse &response);

// The error of a failed response, in this order:
// - a must-update verdict is handed to onUpdateRequired (when set), once per call, and gives
//   updateRequired;
// - a session that could not be refreshed, or no HTTP answer at all, gives noResponse;
// - 404 gives notFound, whatever the body says;
// - 401 gives custom with the body's "detail" text, else its "error" text, else unauthorized;
// - any other status from 400 up is read by APIError::fromStatus();
// - a status below 400 (a 2xx whose body did not decode, a 1xx or 3xx the validation refused)
//   gives noResponse.
// Runs wherever the family resumes; the hook does its own switch to the main thread.
APIError apiError(const HTTPResponse &response, const UpdateHook &onUpdateRequired);

} // namespace APIErrorMapping

/*
 * Turns a failed HTTPResponse into one APIError by asking questions in a fixed order, where the
 * first match wins. apiError asks updateVerdict first, then looks for a failed session refresh or
 * a missing status, and only then reads the status itself. The first two questions both use
 * retrierError, which unpacks the exception of a failedRetry and answers only for the type it is
 * asked about.
 */
#include "Networking/APIErrorMapping.h"

#include "Networking/ErrorBody.h"
#include "Networking/HTTPResponse.h"
#include "Networking/SessionRefreshUnavailable.h"

namespace {

// The error the retrier failed the request with, when it is an Error.
template<typename Error> std::optional<Error> retrierError(const HTTPResponse &response)
{
    // The null test has to stay: std::rethrow_exception on a null pointer is undefined behaviour.
    if (!response.error || response.error->kind() != HTTPError::Kind::failedRetry
        || !response.error->retrierError())
        return std::nullopt;
    try {
        std::rethrow_exception(response.error->retrierError());
    } catch (const Error &error) {
        return error;
    } catch (...) {
        // Another kind of retrier error says nothing about this question.
    }
    return std::nullopt;
}

APIError unauthorizedError(const QByteArray &body)
{
    // A member that is not a string reads as absent, so {"detail": ["x"], "error": "expired"}
    // gives custom("expired").
    if (const std::optional<ErrorBody> object = ErrorBody::parse(body)) {
        if (auto detail = object->text("detail"))
            return APIError::custom(*detail);
        if (auto error = object->text("error"))
            return APIError::custom(*error);
    }
    return APIError::unauthorized();
}

} // namespace

namespace APIErrorMapping {

std::optional<AppVersionVerdict> updateVerdict(const HTTPResponse &response)
{
    if (const auto refreshError = retrierError<APIError>(response);
        refreshError && refreshError->kind() == APIError::Kind::updateRequired)
        return refreshError->verdict();
    return AppVersionVerdict::fromRefusal(response.status.value_or(0), response.body);
}

APIError apiError(const HTTPResponse &response, const UpdateHook &onUpdateRequired)
{
    if (const auto verdict = updateVerdict(response)) {
        if (onUpdateRequired)
            onUpdateRequired(*verdict);
        return APIError::updateRequired(*verdict);
    }
    // A failed refresh wins over whatever status the response holds, so a 401 beside it gives
    // noResponse, not unauthorized. Past this test the status is set, which the dereference below
    // relies on.
    if (retrierError<SessionRefreshUnavailable>(response) || !response.status)
        return APIError::noResponse();
    const int status = *response.status;
    if (status == 404)
        return APIError::notFound();
    if (status == 401)
        return unauthorizedError(response.body);
    if (status >= 400)
        return APIError::fromStatus(status, response.body);
    return APIError::noResponse();
}

} // namespace APIErrorMapping

#include "Networking/FailureDescription.h"

#include "Networking/APIError.h"
#include "Networking/CodedRefusal.h"
#include "Shared/AppLanguage.h"

namespace {

// A 4xx: the service read the request and said no to it. A 5xx's text tells of the service's own
// trouble, which is no answer to what the user asked.
bool isRefusal(int statusCode)
{
    return statusCode >= 400 && statusCode < 500;
}

} // namespace

std::optional<QString> refusalText(const std::exception_ptr &failure)
{
    if (!failure)
        return std::nullopt;
    try {
        std::rethrow_exception(failure);
    } catch (const APIError &error) {
        if (error.kind() == APIError::Kind::serverError && isRefusal(error.statusCode()))
            return error.message();
        if (error.kind() == APIError::Kind::invalidFields && !error.fieldMessages().isEmpty())
            return error.errorDescription();
    } catch (const CodedRefusal &refusal) {
        if (isRefusal(refusal.statusCode()))
            return refusal.message();
    } catch (...) {
        // Only a refusal carries the service's words; every other failure is worded by
        // failureDescription, which is handed the same cause.
    }
    return std::nullopt;
}

QString failureDescription(const std::exception_ptr &failure)
{
    if (auto words = refusalText(failure))
        return *words;
    try {
        std::rethrow_exception(failure);
    } catch (const APIError &error) {
        return error.errorDescription();
    } catch (...) {
        return AppLanguage::localized("Something went wrong. Please try again.");
    }
}

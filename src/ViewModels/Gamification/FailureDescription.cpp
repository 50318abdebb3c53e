/*
 * Rethrows the held exception to tell its type, which an exception_ptr does not reveal; the
 * pointer must not be null.
 */
#include "ViewModels/Gamification/FailureDescription.h"

#include "Networking/APIError.h"
#include "Shared/AppLanguage.h"

QString failureDescription(const std::exception_ptr &failure)
{
    try {
        std::rethrow_exception(failure);
    } catch (const APIError &error) {
        return error.errorDescription();
    } catch (...) {
        return AppLanguage::localized("Something went wrong. Please try again.");
    }
}

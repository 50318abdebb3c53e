/*
 * Classifies a stored exception by rethrowing it and letting the catch clauses match its type.
 */
#include "ViewModels/Transactions/IsCancellation.h"

#include "Networking/HTTPError.h"
#include "Platform/CancellationToken.h"

bool isCancellation(std::exception_ptr error)
{
    // Rethrowing a null pointer is undefined behaviour, so "no error" is answered first.
    if (!error)
        return false;
    try {
        std::rethrow_exception(error);
    } catch (const Async::Cancelled &) {
        return true;
    } catch (const HTTPError &failure) {
        return failure.kind() == HTTPError::Kind::noAnswer
                && failure.networkError() == QNetworkReply::OperationCanceledError;
    } catch (...) {
        return false;
    }
}

/*
 * Checks which errors count as a plain stop by the user or the program, and which must be treated
 * as real failures. Each case is stored as an exception_ptr, so errors of unrelated types can
 * share one table and one call.
 */
#include "ViewModels/Transactions/IsCancellation.h"

#include "Networking/APIError.h"
#include "Networking/CodedRefusal.h"
#include "Networking/HTTPError.h"
#include "Platform/CancellationToken.h"

#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>

namespace {

TEST(IsCancellation, RecognisesOnlyAStopThatIsNotWrapped)
{
    struct Case
    {
        const char *name;
        std::exception_ptr error;
        bool expected;
    };
    // Cancelling is recognised as a bare Cancelled or as an exchange aborted with
    // OperationCanceledError. The same Cancelled inside a failed retry gives false, so the check
    // must not look into wrapped errors. The null pointer has to be answered without a rethrow,
    // which would be undefined behaviour.
    const Case cases[] {
            {"a cancelled task", std::make_exception_ptr(Async::Cancelled()), true},
            {"an exchange stopped by cancelling",
             std::make_exception_ptr(
                     HTTPError::noAnswer(QNetworkReply::OperationCanceledError, {})),
             true},
            {"an exchange that timed out",
             std::make_exception_ptr(HTTPError::noAnswer(QNetworkReply::TimeoutError, {})), false},
            {"a retrier's failure around a cancellation",
             std::make_exception_ptr(
                     HTTPError::failedRetry(std::make_exception_ptr(Async::Cancelled()))),
             false},
            {"the client's request without an answer",
             std::make_exception_ptr(APIError::noResponse()), false},
            {"a refusal", std::make_exception_ptr(CodedRefusal(409, {}, {}, {}, {})), false},
            {"anything else", std::make_exception_ptr(std::runtime_error("broken")), false},
            {"no error at all", nullptr, false},
    };
    for (const Case &each : cases) {
        SCOPED_TRACE(each.name);
        EXPECT_EQ(isCancellation(each.error), each.expected);
    }
}

} // namespace

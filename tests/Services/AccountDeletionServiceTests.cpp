/*
 * Checks how AccountDeletionService turns the server's status codes and bodies into results or an
 * APIError, and what it sends. A row of a table names an operation; perform() makes the call and
 * wraps its result in one common type, and outcomeOf() runs it to the end and turns an APIError
 * into text, so that successes and failures compare alike. routeOf() gives the request that the
 * operation is expected to make, which is used both to script the fake server's answer and to
 * count or inspect what arrived.
 */
#include "Services/AccountDeletionService.h"

#include "Networking/APIErrorText.h"
#include "ServiceOverFake.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <variant>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using TestSupport::runTask;

namespace {

// Lets a table row name its call as plain data; perform() and routeOf() must both handle a value
// added here.
enum class Operation { fetchPendingDeletion, requestDeletion, requestDeletionWithCashOut, cancel };

// Whatever an operation gives, as one value that a table can hold.
using DeletionResult
        = std::variant<std::optional<PendingDeletion>, DeletionOutcome, CancelDeletionOutcome>;
// A result, or the APIError the call ends in (written with apiErrorText()).
using Expectation = std::variant<DeletionResult, std::string>;

// The service is taken by reference and used when the task runs, so it must outlive the task.
QCoro::Task<DeletionResult> perform(AccountDeleting &service, Operation operation)
{
    switch (operation) {
    case Operation::fetchPendingDeletion: {
        auto asking = service.fetchPendingDeletion({});
        co_return DeletionResult {co_await asking};
    }
    case Operation::requestDeletion: {
        auto asking = service.requestDeletion({});
        co_return DeletionResult {co_await asking};
    }
    case Operation::requestDeletionWithCashOut: {
        auto asking = service.requestDeletionWithCashOut({});
        co_return DeletionResult {co_await asking};
    }
    case Operation::cancel: {
        auto asking = service.cancelDeletion({});
        co_return DeletionResult {co_await asking};
    }
    }
    // Reached only with a value outside the enumeration, which is undefined behaviour; the cases
    // above all return.
    Q_UNREACHABLE();
}

struct Route
{
    // Method and path have to match the service's request exactly, trailing slash included, since
    // the fake is scripted and queried with them.
    std::string method;
    std::string path;
};

Route routeOf(Operation operation)
{
    switch (operation) {
    case Operation::fetchPendingDeletion:
        return {"GET", "account/deletion/status/"};
    case Operation::requestDeletion:
        return {"DELETE", "auth/user/"};
    case Operation::requestDeletionWithCashOut:
        return {"POST", "account/deletion/"};
    case Operation::cancel:
        return {"POST", "account/deletion/cancel/"};
    }
    Q_UNREACHABLE();
}

// The object sits inside a "deletion" envelope; a body that holds just the inner object must fail
// to decode, which one row checks by sending pending["deletion"].
const nlohmann::json pending = R"({"deletion": {"status": "processing", "requestedAt":
    "2026-03-02T09:30:00Z", "canCancel": true}})"_json;
// The request time is expected as the text that was sent, not as a parsed date.
const PendingDeletion processing {
        .status = u"processing"_s, .requestedAt = u"2026-03-02T09:30:00Z"_s, .canCancel = true};

// Has no requestedAt, so the expected value for it leaves that member at its default.
const nlohmann::json cancelling
        = R"({"deletion": {"status": "cancelling", "canCancel": false}})"_json;

// A refusal needs both "error" and "code"; "cashOutRequired" may be missing and then reads as
// false, as the "advance_open" row shows.
const nlohmann::json cashOutRefusal = R"({"error": "You still hold investments with us.",
    "code": "cash_out_required", "cashOutRequired": true})"_json;

Fake::Answer accountDeletionAnswer(int status, const nlohmann::json &body)
{
    return Fake::Answer::json(body, status);
}

Fake::Answer emptyAnswer(int status)
{
    // Neither a body nor a content type, so only the status is left to decide the outcome.
    return Fake::Answer {.status = status, .body = {}, .contentType = std::nullopt};
}

std::string describe(const Expectation &outcome)
{
    // Only a failure has a text to show; for a wrong result the message just says so, and the
    // row's name has to tell which case it was.
    if (const auto *error = std::get_if<std::string>(&outcome))
        return "the call failed with " + *error;
    return "the call gave another result";
}

class AccountDeletionServiceTest : public ::testing::Test
{
protected:
    Expectation outcomeOf(Operation operation)
    {
        // Catches APIError alone. Another exception leaves this method and fails the test, instead
        // of passing for an expected outcome.
        try {
            return runTask(perform(m_fake.service(), operation));
        } catch (const APIError &error) {
            return apiErrorText(error);
        }
    }

    ServiceOverFake<AccountDeletionService> m_fake;
};

// The same status can mean different things: 204 is "deleted" for a deletion, "cancelled" for a
// cancellation and an error for a status query, while 200 is an answer only to the status query. A
// status that the operation does not know ends in serverError, with the server's "detail" if there
// is one; a known status with an unfit body ends in decodingFailed.
TEST_F(AccountDeletionServiceTest, EachStatusMeansWhatTheServiceSaysItMeans)
{
    struct Case
    {
        const char *name;
        Operation operation;
        Fake::Answer answer;
        Expectation expected;
    };
    using enum Operation;
    const std::string decodingFailed = "decodingFailed";
    // The last column is a DeletionResult for a call that succeeds and a bare text for one that
    // ends in an APIError. Refusals with status 409, and 503 for a cancellation, are results and
    // not errors, because the caller has to show their wording.
    const Case cases[] {
            {"status 404: nothing pending", fetchPendingDeletion,
             accountDeletionAnswer(404, {{"detail", "Not found."}}),
             DeletionResult {std::optional<PendingDeletion>()}},
            {"status 404 without a body", fetchPendingDeletion, emptyAnswer(404),
             DeletionResult {std::optional<PendingDeletion>()}},
            {"status 200: the pending deletion", fetchPendingDeletion,
             accountDeletionAnswer(200, pending),
             DeletionResult {std::optional<PendingDeletion>(processing)}},
            {"status 204 is not a status answer", fetchPendingDeletion, emptyAnswer(204),
             "serverError(204)"},
            {"status 500 with the service's words", fetchPendingDeletion,
             accountDeletionAnswer(500, {{"detail", "Try again soon."}}),
             R"(serverError(500, "Try again soon."))"},
            {"status 200 without the envelope", fetchPendingDeletion,
             accountDeletionAnswer(200, pending["deletion"]), decodingFailed},

            {"delete 409: refused, cash-out required", requestDeletion,
             accountDeletionAnswer(409, cashOutRefusal),
             DeletionResult {DeletionOutcome {DeletionRefusal {
                     u"You still hold investments with us."_s, u"cash_out_required"_s, true}}}},
            {"delete 409: refused outright", requestDeletion,
             accountDeletionAnswer(
                     409, {{"error", "Close your advance first."}, {"code", "advance_open"}}),
             DeletionResult {DeletionOutcome {
                     DeletionRefusal {u"Close your advance first."_s, u"advance_open"_s, false}}}},
            {"delete 204: deleted", requestDeletion, emptyAnswer(204),
             DeletionResult {DeletionOutcome {DeletionOutcome::Deleted {}}}},
            {"delete 202: pending", requestDeletion, accountDeletionAnswer(202, pending),
             DeletionResult {DeletionOutcome {processing}}},
            {"delete 200 is no deletion answer", requestDeletion,
             accountDeletionAnswer(200, pending), "serverError(200)"},
            {"delete 400 with the service's words", requestDeletion,
             accountDeletionAnswer(400, {{"detail", "Not now."}}),
             R"(serverError(400, "Not now."))"},
            {"delete 409 without the refusal", requestDeletion,
             accountDeletionAnswer(409, {{"detail", "Conflict."}}), decodingFailed},
            {"delete 202 without the envelope", requestDeletion, emptyAnswer(202), decodingFailed},

            {"cash-out 202: pending", requestDeletionWithCashOut,
             accountDeletionAnswer(202, pending), DeletionResult {DeletionOutcome {processing}}},
            {"cash-out 204: deleted", requestDeletionWithCashOut, emptyAnswer(204),
             DeletionResult {DeletionOutcome {DeletionOutcome::Deleted {}}}},

            {"cancel 202: cancelling", cancel, accountDeletionAnswer(202, cancelling),
             DeletionResult {CancelDeletionOutcome {
                     PendingDeletion {.status = u"cancelling"_s, .canCancel = false}}}},
            {"cancel 204: cancelled", cancel, emptyAnswer(204),
             DeletionResult {CancelDeletionOutcome {CancelDeletionOutcome::Cancelled {}}}},
            {"cancel 409: too late", cancel,
             accountDeletionAnswer(
                     409, {{"error", "Your money is already on its way."}, {"code", "too_late"}}),
             DeletionResult {CancelDeletionOutcome {
                     CancelDeletionOutcome::TooLate {u"Your money is already on its way."_s}}}},
            {"cancel 503: unavailable", cancel,
             accountDeletionAnswer(503, {{"error", "Try again in an hour."}, {"code", "busy"}}),
             DeletionResult {CancelDeletionOutcome {
                     CancelDeletionOutcome::Unavailable {u"Try again in an hour."_s}}}},
            {"cancel 200 is no cancellation answer", cancel, accountDeletionAnswer(200, cancelling),
             "serverError(200)"},
            {"cancel 503 from a proxy, without the refusal", cancel, emptyAnswer(503),
             decodingFailed},
    };
    for (const Case &row : cases) {
        SCOPED_TRACE(row.name);
        const Route route = routeOf(row.operation);
        // Rows share one fake, and several use the same route, so the count is compared with the
        // one before the call.
        const std::size_t sentBefore = m_fake.fake.requestCount(route.method, route.path);
        // The answer must be in place before the call is made, as outcomeOf() returns only when
        // the call has ended.
        m_fake.fake.script(route.method, route.path, row.answer);

        const Expectation outcome = outcomeOf(row.operation);

        EXPECT_TRUE(outcome == row.expected) << describe(outcome);
        // Exactly one more request, so an answer such as 500 or 503 must not lead to a silent
        // second try, which could repeat a deletion.
        EXPECT_EQ(m_fake.fake.requestCount(route.method, route.path), sentBefore + 1);
    }
}

TEST_F(AccountDeletionServiceTest, AnAnswerThatDoesNotDecodeFailsWithASentenceAndKeepsTheReason)
{
    // The refusal carries its "error" but no "code", so decoding gets as far as one missing key.
    m_fake.fake.script("DELETE", "auth/user/", accountDeletionAnswer(409, {{"error", "Not yet."}}));
    try {
        runTask(m_fake.service().requestDeletion({}));
        ADD_FAILURE() << "a refusal without its code was accepted";
    } catch (const APIError &error) {
        ASSERT_EQ(error.kind(), APIError::Kind::decodingFailed) << error.what();
        EXPECT_EQ(error.errorDescription(), u"Failed to process the server response."_s);
        try {
            // The cause is kept as an exception pointer, and rethrowing it is the way to reach its
            // type. An exception of another type would escape both handlers and fail the test.
            std::rethrow_exception(error.underlyingError());
        } catch (const DecodingError &reason) {
            EXPECT_EQ(reason.kind(), DecodingError::Kind::keyNotFound);
            // The name of the missing key survives inside the cause, while the description above
            // stays a plain sentence for the user.
            EXPECT_EQ(reason.missingKey(), u"code"_s);
        }
    }
}

TEST_F(AccountDeletionServiceTest, TheDemoAnswersRead)
{
    struct Case
    {
        Operation operation;
        DeletionResult expected;
    };
    using enum Operation;
    // Nothing is scripted in this test, so these are the answers the fake gives by itself: nothing
    // pending, deleted at once and cancelled at once.
    const Case cases[] {
            {fetchPendingDeletion, std::optional<PendingDeletion>()},
            {requestDeletion, DeletionOutcome {DeletionOutcome::Deleted {}}},
            {requestDeletionWithCashOut, DeletionOutcome {DeletionOutcome::Deleted {}}},
            {cancel, CancelDeletionOutcome {CancelDeletionOutcome::Cancelled {}}},
    };
    for (const Case &row : cases) {
        const Route route = routeOf(row.operation);
        SCOPED_TRACE(route.method + ' ' + route.path);
        // The result is wrapped as an Expectation, so a call that fails compares unequal instead
        // of throwing out of the loop.
        EXPECT_TRUE(outcomeOf(row.operation) == Expectation {row.expected});
        // Read after the call, when the last request on this route is the one just made; it must
        // carry the access token.
        EXPECT_EQ(m_fake.lastRequest(route.method, route.path).header("Authorization"),
                  "Bearer access");
    }
    // The fake still holds the request from the loop. nlohmann reads the nested braces as a key
    // and its value, so the body expected is {"confirmCashOut": true}, the explicit consent that
    // goes with a cash-out.
    EXPECT_EQ(m_fake.lastRequest("POST", "account/deletion/").jsonBody(),
              (nlohmann::json {{"confirmCashOut", true}}));
}

} // namespace

/*
 * Feeds finished HTTP responses to APIErrorMapping and checks which APIError comes out and whether
 * a must-update verdict reaches the caller's hook. Small builders make a response that was
 * refused, went unanswered or was failed by a retrier, and the fixture maps it with a hook that
 * records what it is given. One table covers failures without such a verdict; the later tests take
 * the verdict from the body, from the retrier's error, and from both at once. Errors are compared
 * through their apiErrorText form.
 */
#include "Networking/APIErrorMapping.h"

#include "APIErrorText.h"
#include "Networking/HTTPResponse.h"
#include "Networking/SessionRefreshUnavailable.h"

#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QString>
#include <QUrl>

#include <gtest/gtest.h>

#include <exception>
#include <optional>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace {

// The code matters as much as the status: a 426 without it maps to a plain serverError in the
// table below.
const QByteArray refusalBody = R"({"code": "app_update_required", "status": "update_required",
    "minimumVersion": "2.4.0", "error": "Update to keep syncing."})";

// What refusalBody must parse to. The two nullopt members match values the body leaves out, so a
// change to that JSON has to be repeated here.
const AppVersionVerdict refusalVerdict {AppUpdateStatus::required, u"2.4.0"_s, std::nullopt,
                                        std::nullopt, u"Update to keep syncing."_s};

// Status and error are separate arguments so that a case can pair a 401 with no error, or a 200
// with a decoding failure.
HTTPResponse answered(int status, const QByteArray &body, const std::optional<HTTPError> &error)
{
    HTTPResponse response;
    response.request = HTTPRequest("GET", QUrl(u"https://api.pelfin.example/bank/accounts/"_s));
    response.status = status;
    response.body = body;
    response.error = error;
    return response;
}

HTTPResponse apiErrorMappingRefused(int status, const QByteArray &body)
{
    // One number feeds both places, so the response and its error cannot disagree about the
    // status.
    return answered(status, body, HTTPError::unacceptableStatus(status));
}

// Status and body keep their defaults, which leaves the error as the one sign of what went wrong.
HTTPResponse unanswered(QNetworkReply::NetworkError networkError)
{
    HTTPResponse response;
    response.request = HTTPRequest("GET", QUrl(u"https://api.pelfin.example/bank/accounts/"_s));
    response.error = HTTPError::noAnswer(networkError, u"Connection refused"_s);
    return response;
}

// The answer a retrier gave up on, failed with the retrier's own error: on the authenticated
// session that is the 401 whose session refresh did not succeed.
HTTPResponse failedRefresh(std::exception_ptr retrierError, const QByteArray &body = {})
{
    // The status is 401 whatever the retrier threw, so the mapping has to look inside the error to
    // tell a refresh that got no answer from an ordinary 401.
    return answered(401, body, HTTPError::failedRetry(std::move(retrierError)));
}

struct MappingCase
{
    const char *name;
    HTTPResponse response;
    // The expected apiErrorText form: the case name, then its values, as in serverError(426,
    // "Upgrade.").
    std::string error;
};

class APIErrorMappingTest : public ::testing::Test
{
protected:
    // The tests read hookCalls as soon as this returns, so they rely on the hook running inside
    // apiError and not later.
    APIError mapped(const HTTPResponse &response)
    {
        return APIErrorMapping::apiError(
                response, [this](const AppVersionVerdict &verdict) { hookCalls.append(verdict); });
    }

    // Kept as a list, so a verdict reported twice shows up twice. GoogleTest builds a new fixture
    // for each test, so it starts empty.
    QList<AppVersionVerdict> hookCalls;
};

TEST_F(APIErrorMappingTest, everyFailureWithoutAMustUpdateVerdictLeavesTheHookAlone)
{
    // A refresh that timed out. As the retrier's error it must give noResponse even when the 401
    // carries a detail, so that a network failure is not shown as a rejected login.
    const auto unavailable = std::make_exception_ptr(
            SessionRefreshUnavailable(HTTPError::noAnswer(QNetworkReply::TimeoutError, {})));
    // A 401 prefers the service's text: {"detail": "Wrong password."} gives custom("Wrong
    // password."), while {"detail": 3} holds no text and falls back to unauthorized. Other retrier
    // errors leave the 401 to be read in this same way. The 200 and 302 rows give noResponse, not
    // a serverError with a misleading status.
    const MappingCase cases[] = {
            {"a connection failure", unanswered(QNetworkReply::ConnectionRefusedError),
             "noResponse"},
            {"a cancelled request", unanswered(QNetworkReply::OperationCanceledError),
             "noResponse"},
            {"a session that could not be refreshed", failedRefresh(unavailable), "noResponse"},
            {"a refresh failure over a 401 with detail",
             failedRefresh(unavailable, R"({"detail": "Token expired."})"), "noResponse"},
            {"a 404 with detail", apiErrorMappingRefused(404, R"({"detail": "No such budget."})"),
             "notFound"},
            {"a 401 with detail", apiErrorMappingRefused(401, R"({"detail": "Wrong password."})"),
             R"(custom("Wrong password."))"},
            {"a 401 with error", apiErrorMappingRefused(401, R"({"error": "Account locked."})"),
             R"(custom("Account locked."))"},
            {"a 401 whose detail is not text", apiErrorMappingRefused(401, R"({"detail": 3})"),
             "unauthorized"},
            {"a 401 with an empty body", apiErrorMappingRefused(401, {}), "unauthorized"},
            {"a 401 with HTML", apiErrorMappingRefused(401, "<html>401</html>"), "unauthorized"},
            {"a 401 that the retrier let through",
             answered(401, R"({"detail": "Signed out."})", std::nullopt),
             R"(custom("Signed out."))"},
            {"another retrier error",
             failedRefresh(std::make_exception_ptr(std::runtime_error("x")),
                           R"({"detail": "Token expired."})"),
             R"(custom("Token expired."))"},
            {"a retrier APIError that is not an update",
             failedRefresh(std::make_exception_ptr(APIError::noResponse())), "unauthorized"},
            {"a 426 without the update code",
             apiErrorMappingRefused(426, R"({"detail": "Upgrade."})"),
             R"(serverError(426, "Upgrade."))"},
            {"a 422 with detail", apiErrorMappingRefused(422, R"({"detail": "Too large."})"),
             R"(serverError(422, "Too large."))"},
            {"a 400 with field lists", apiErrorMappingRefused(400, R"({"amount": ["Too large."]})"),
             R"(invalidFields{amount: "Too large."})"},
            {"a 500 with HTML", apiErrorMappingRefused(500, "<html>Oops</html>"),
             "serverError(500)"},
            {"a 200 whose body did not decode",
             answered(200, R"({"id": 1})",
                      HTTPError::decodingFailed(DecodingError::keyNotFound(u"name"_s, {}))),
             "noResponse"},
            {"a 200 with an HTML body",
             answered(200, "<html/>", HTTPError::unacceptableContentType("text/html")),
             "noResponse"},
            {"a 200 with an empty body", answered(200, {}, HTTPError::emptyBody()), "noResponse"},
            {"a 302 the validation refused", apiErrorMappingRefused(302, {}), "noResponse"},
    };
    for (const auto &[name, response, error] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(apiErrorText(mapped(response)), error);
    }
    // The cases share one fixture, so this single check covers the whole table, but a failure here
    // does not say which case called the hook.
    EXPECT_TRUE(hookCalls.isEmpty());
}

// The body also holds an error text, which could be read as an ordinary serverError(426, ...). The
// verdict has to win, and its text becomes the description.
TEST_F(APIErrorMappingTest, aMustUpdateRefusalCallsTheHookOnceAndOutranksEveryOtherReading)
{
    const APIError error = mapped(apiErrorMappingRefused(426, refusalBody));

    EXPECT_EQ(apiErrorText(error), "updateRequired(update_required)");
    EXPECT_EQ(error.verdict(), refusalVerdict);
    EXPECT_EQ(error.errorDescription(), u"Update to keep syncing."_s);
    // An assertion that stops the test, because constFirst must not be called on an empty list.
    ASSERT_EQ(hookCalls.size(), 1);
    EXPECT_EQ(hookCalls.constFirst(), refusalVerdict);
}

// The same 401 and detail map to custom("Token expired.") when the retrier's error is a
// runtime_error, so here the verdict inside the retrier's error makes the difference.
TEST_F(APIErrorMappingTest, aRefreshAnsweredWithAMustUpdateVerdictIsNeverReportedAsUnauthorized)
{
    const AppVersionVerdict refreshVerdict {AppUpdateStatus::required, u"3.0.0"_s, std::nullopt,
                                            std::nullopt, std::nullopt};
    const APIError error = mapped(
            failedRefresh(std::make_exception_ptr(APIError::updateRequired(refreshVerdict)),
                          R"({"detail": "Token expired."})"));

    EXPECT_EQ(apiErrorText(error), "updateRequired(update_required)");
    EXPECT_EQ(error.verdict(), refreshVerdict);
    ASSERT_EQ(hookCalls.size(), 1);
    EXPECT_EQ(hookCalls.constFirst(), refreshVerdict);
}

// Repeats are not filtered out: mapping the same refusal twice calls the hook twice, so a hook has
// to cope with a verdict it has already seen.
TEST_F(APIErrorMappingTest, everyFailedResponseReportsItsVerdictAgain)
{
    mapped(apiErrorMappingRefused(426, refusalBody));
    mapped(apiErrorMappingRefused(426, refusalBody));
    EXPECT_EQ(hookCalls, (QList<AppVersionVerdict> {refusalVerdict, refusalVerdict}));
}

TEST(APIErrorMappingVerdictTest, theRefreshsVerdictComesBeforeTheAnswersOwn)
{
    // 3.0.0 differs from the 2.4.0 in refusalBody, so each comparison shows which source the
    // verdict came from.
    const AppVersionVerdict refreshVerdict {AppUpdateStatus::required, u"3.0.0"_s, std::nullopt,
                                            std::nullopt, std::nullopt};
    HTTPResponse response = apiErrorMappingRefused(426, refusalBody);
    EXPECT_EQ(APIErrorMapping::updateVerdict(response), refusalVerdict);

    // Replaces the error alone. The body still holds the 2.4.0 verdict, so getting 3.0.0 back
    // proves the order of precedence.
    response.error = HTTPError::failedRetry(
            std::make_exception_ptr(APIError::updateRequired(refreshVerdict)));
    EXPECT_EQ(APIErrorMapping::updateVerdict(response), refreshVerdict);

    EXPECT_EQ(APIErrorMapping::updateVerdict(unanswered(QNetworkReply::HostNotFoundError)),
              std::nullopt);
}

TEST(APIErrorMappingVerdictTest, aClientWithoutAnUpdateHookStillReportsTheUpdate)
{
    // The {} passes an empty hook, which the mapping must skip while still returning the update
    // error.
    EXPECT_EQ(apiErrorText(APIErrorMapping::apiError(apiErrorMappingRefused(426, refusalBody), {})),
              "updateRequired(update_required)");
}

} // namespace

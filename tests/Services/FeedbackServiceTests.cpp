/*
 * Runs the feedback and idea board services against a fake server and checks both directions: what
 * a call sends, and what it makes of the answer. A test builds its own ServiceOverFake, runs the
 * returned task to its end with runTask, then reads the recorded request back with lastRequest.
 * Where the fake's standing answer is not the one wanted, script sets another, and it has to do so
 * before the call that should receive it.
 */
#include "Services/FeedbackService.h"
#include "Services/IdeaBoardService.h"

#include "Networking/APIError.h"
#include "Services/ServiceOverFake.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>

using namespace Qt::StringLiterals;
using TestSupport::runTask;

namespace {

// Route patterns are written without the leading slash that a recorded target carries:
// "feedback/board/" here is "/feedback/board/" on the request.
constexpr auto feedbackPath = "feedback/";
constexpr auto boardPath = "feedback/board/";

} // namespace

TEST(FeedbackService, SendsTheTrimmedMessageWithItsSource)
{
    ServiceOverFake<FeedbackService> over;
    const struct
    {
        const char *name;
        QString message;
        FeedbackSource source;
        const char *sent;
        const char *sentSource;
    } cases[] = {
            {"from the review prompt", u"Love the pace alerts."_s, FeedbackSource::reviewPrompt,
             "Love the pace alerts.", "review_prompt"},
            {"spaces before, a line break after", u"   Sync is slow.\n"_s, FeedbackSource::settings,
             "Sync is slow.", "settings"},
            {"line breaks inside stay", u"\t\r\nFirst line.\n\nSecond line.  \r\n"_s,
             FeedbackSource::settings, "First line.\n\nSecond line.", "settings"},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // Nothing is scripted for these cases, so the fake's standing answer lets the call finish
        // and the body alone is under test.
        runTask(over.service().sendFeedback(testCase.message, testCase.source, {}));
        const auto sent = over.lastRequest("POST", feedbackPath);
        EXPECT_EQ(sent.jsonBody(),
                  (nlohmann::json {{"message", testCase.sent}, {"source", testCase.sentSource}}));
    }

    // The same call that succeeded above must now throw, so a 503 cannot pass for a delivered
    // message.
    over.fake.script("POST", feedbackPath, Fake::Answer::json({{"detail", "Try later."}}, 503));
    EXPECT_THROW(runTask(over.service().sendFeedback(u"Hello"_s, FeedbackSource::settings, {})),
                 APIError);
}

TEST(IdeaBoardService, AvailabilityIsTheServicesAnswerAndFalseWithoutOne)
{
    ServiceOverFake<IdeaBoardService> over;
    EXPECT_TRUE(runTask(over.service().fetchAvailability({}))) << "the demo answer";
    EXPECT_EQ(over.lastRequest("GET", boardPath).target, "/feedback/board/");

    const struct
    {
        const char *name;
        nlohmann::json answer;
        // Empty means the call must throw. That keeps a JSON null, which reads as false, apart
        // from a record whose flag is missing or is text, which is an error.
        std::optional<bool> available;
    } cases[] = {
            {"available", {{"available", true}}, true},
            {"not available", {{"available", false}}, false},
            {"no record", nullptr, false},
            {"a record without the flag", nlohmann::json::object(), std::nullopt},
            {"a flag that is text", {{"available", "yes"}}, std::nullopt},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        over.fake.script("GET", boardPath, Fake::Answer::json(testCase.answer));
        if (testCase.available)
            EXPECT_EQ(runTask(over.service().fetchAvailability({})), *testCase.available);
        else
            EXPECT_THROW(runTask(over.service().fetchAvailability({})), APIError);
    }
}

TEST(IdeaBoardService, TheLinkIsAskedForByAnEmptyPostAndOnlyAnHttpsOneComesBack)
{
    ServiceOverFake<IdeaBoardService> over;
    const IdeaBoardLink link = runTask(over.service().fetchLink({}));
    EXPECT_EQ(link.url, QUrl(u"https://ideas.pelfin.example/board?token=demo-7c1e"_s));
    const auto asked = over.lastRequest("POST", boardPath);
    EXPECT_EQ(asked.target, "/feedback/board/");
    // The body has no bytes at all; even an empty JSON object would fail here.
    EXPECT_TRUE(asked.body.empty());

    // Both answers are well-formed records with a text url, so what gets them refused is the
    // scheme and not the decoding.
    for (const char *url : {"http://ideas.pelfin.example/board", "javascript:alert(1)"}) {
        SCOPED_TRACE(url);
        over.fake.script("POST", boardPath, Fake::Answer::json({{"url", url}}));
        EXPECT_THROW(runTask(over.service().fetchLink({})), APIError);
    }
}

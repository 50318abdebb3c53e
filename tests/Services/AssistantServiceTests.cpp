/*
 * Tests the chat call of AssistantService against a scripted fake of the HTTP service. The fixture
 * wires one service to one fake; a test scripts the answer for the chat route, runs the returned
 * task to its end with runTask, then checks the decoded reply and the recorded request, or the
 * APIError thrown. The script has to be in place before the call that needs it.
 */
#include "Services/AssistantService.h"

#include "Networking/APIError.h"
#include "Services/ServiceOverFake.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>

using namespace Qt::StringLiterals;
using TestSupport::runTask;
using MessageRole = AssistantMessage::Role;

namespace {

constexpr auto chatPath = "assistant/chat/";

class AssistantServiceTest : public ::testing::Test
{
protected:
    nlohmann::json sentBody() const { return m_over.lastRequest("POST", chatPath).jsonBody(); }

    ServiceOverFake<AssistantService> m_over;
};

TEST_F(AssistantServiceTest, SendsTheQuestionWithTheHistoryAsRolesAndTextsOnly)
{
    const struct
    {
        const char *name;
        QList<AssistantMessage> history;
        // Compared as a whole, so the order of the messages counts, and an empty history has to be
        // sent as an empty array: a missing key or a null would not equal it.
        nlohmann::json expectedHistory;
    } cases[] {
            {"a first question", {}, nlohmann::json::array()},
            {"a conversation, oldest first",
             {AssistantMessage(MessageRole::user, u"How much on coffee?"_s),
              AssistantMessage(MessageRole::assistant,
                               u"$48.20 this month.\nMostly on weekdays."_s),
              AssistantMessage(MessageRole::user, u"¿Y el mes pasado?"_s)},
             {{{"role", "user"}, {"content", "How much on coffee?"}},
              {{"role", "assistant"}, {"content", "$48.20 this month.\nMostly on weekdays."}},
              {{"role", "user"}, {"content", "¿Y el mes pasado?"}}}},
    };
    // Scripted once for both rows, so the answer has to survive the first chat.
    m_over.fake.script("POST", chatPath,
                       Fake::Answer::json(m_over.fake.demo("assistant-chat.json")),
                       FakeService::Repeat::Always);
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        const AssistantReply reply
                = runTask(m_over.service().chat(u"And on groceries?"_s, testCase.history, {}));

        EXPECT_EQ(reply,
                  Decoder::parse(
                          QByteArray::fromStdString(m_over.fake.demo("assistant-chat.json").dump()))
                          .value<AssistantReply>());
        // Exactly these keys: the ids of the messages never leave the application.
        EXPECT_EQ(sentBody(),
                  (nlohmann::json {{"message", "And on groceries?"},
                                   {"history", testCase.expectedHistory}}));
        // The question goes out with the access token of the session.
        EXPECT_EQ(m_over.lastRequest("POST", chatPath).header("Authorization"), "Bearer access");
    }
}

TEST_F(AssistantServiceTest, FailuresReachTheCallerAsTheClientsErrors)
{
    const struct
    {
        const char *name;
        Fake::Answer answer;
        APIError::Kind kind;
        // Without a value the status is not checked at all; it does not claim that the error has
        // none.
        std::optional<int> statusCode;
    } cases[] {
            // The chat tells these apart by status alone, whatever the body says.
            {"not enough coins", Fake::Answer::json({{"detail", "Insufficient coins."}}, 402),
             APIError::Kind::serverError, 402},
            {"the assistant is busy", Fake::Answer::json({{"error", "overloaded"}}, 503),
             APIError::Kind::serverError, 503},
            {"no assistant offered", Fake::Answer::json({{"detail", "Not found."}}, 404),
             APIError::Kind::notFound, std::nullopt},
            {"a reply without its price",
             Fake::Answer::json({{"reply", "Hi"}, {"coinBalance", 10}}), APIError::Kind::noResponse,
             std::nullopt},
    };
    // The last row is an answer without an error status whose body lacks a field: it has to
    // surface as noResponse, not as a half-filled reply.
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        m_over.fake.script("POST", chatPath, testCase.answer);
        try {
            runTask(m_over.service().chat(u"Why?"_s, {}, {}));
            // The expectations sit in the catch block, so without this line a chat that returned
            // normally would pass unnoticed.
            ADD_FAILURE() << "the question was answered";
        } catch (const APIError &error) {
            EXPECT_EQ(error.kind(), testCase.kind) << error.what();
            if (testCase.statusCode) {
                EXPECT_EQ(error.statusCode(), *testCase.statusCode);
            }
        }
    }
}

} // namespace

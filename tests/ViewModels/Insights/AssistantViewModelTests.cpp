/*
 * Runs the chat's view model against a faked service and checks what it sends, what it keeps and
 * what it reports. Each send adds the question to the message list first; a good answer then adds
 * a reply and a coin balance, while a failure sets one error text instead. Most tests drive the
 * model held by the fixture, whose list is watched by a model tester throughout. Answers can be
 * held back, which is how the tests look at the state between sending and answering.
 */
#include "ViewModels/Insights/AssistantViewModel.h"

#include "Services/AssistantService.h"
#include "Services/ClientOverFake.h"
#include "Services/CoinStore.h"
#include "Services/GamificationService.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"

#include <QAbstractItemModelTester>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

using namespace Qt::StringLiterals;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace {

constexpr auto assistantChatPath = "assistant/chat/";

class AssistantViewModelTest : public LanguageTest
{
protected:
    void SetUp() override
    {
        LanguageTest::SetUp();
        CoinStore::setShared(m_coins);
    }

    // Reads the body of the latest chat request; at least one must have been sent, since back() on
    // an empty list is undefined.
    nlohmann::json lastBody() const
    {
        return nlohmann::json::parse(m_over.fake.requestsTo("POST", assistantChatPath).back().body);
    }

    ClientOverFake m_over;
    std::shared_ptr<CoinStore> m_coins
            = std::make_shared<CoinStore>(std::make_shared<GamificationService>(m_over.client()));
    AssistantViewModel m_model {std::make_shared<AssistantService>(m_over.client())};
    // Declared after m_model because it watches that model's list. In Fatal mode an inconsistent
    // row signal aborts the run instead of passing unnoticed.
    QAbstractItemModelTester m_tester {m_model.messageList(),
                                       QAbstractItemModelTester::FailureReportingMode::Fatal};
};

TEST_F(AssistantViewModelTest, AQuestionTravelsWithTheLastEightMessagesBeforeIt)
{
    runTask(m_model.send(u"  Question 1\n"_s));
    // The first question has nothing before it, so its history is an empty array, and the white
    // space around the text is gone.
    EXPECT_EQ(lastBody(),
              (nlohmann::json {{"message", "Question 1"}, {"history", nlohmann::json::array()}}));
    for (int question = 2; question <= 6; ++question)
        runTask(m_model.send(u"Question %1"_s.arg(question)));
    // Six questions with one answer each make twelve messages.
    ASSERT_EQ(m_model.messages().size(), 12);
    EXPECT_EQ(m_model.messageList()->count(), 12);

    runTask(m_model.send(u"Question 7"_s));
    auto expected = nlohmann::json::array();
    // Indexes 4 to 11 are the eight messages that stood before question 7. The list holds fourteen
    // by now, so the question itself and its answer are left out. Index 4 is "Question 3", as two
    // messages belong to each earlier question.
    for (const auto &message : m_model.messages().mid(4, 8))
        expected.push_back({{"role", message.role.rawValue().toStdString()},
                            {"content", message.content.toStdString()}});
    EXPECT_EQ(lastBody()["history"], expected);
    EXPECT_EQ(lastBody()["history"][0]["content"], "Question 3");

    // The balance the last answer left reaches the app-wide wallet.
    const auto profile
            = nlohmann::json::parse(m_over.fake.routeAnswer("GET", "user/gamification/")->body);
    // Read after the questions were asked, so the fake's profile can be compared with the balance
    // the model took from its last answer.
    const auto left = profile["coins"].get<qint64>();
    EXPECT_EQ(m_model.coinBalance(), left);
    EXPECT_TRUE(runUntil([&] { return m_coins->coins() == left; }));
}

TEST_F(AssistantViewModelTest, BlankTextOrASecondQuestionWhileOneWaitsChangesNothing)
{
    runTask(m_model.send(u" \n\t "_s));
    EXPECT_TRUE(m_model.messages().isEmpty());

    m_over.holdNext("POST", assistantChatPath);
    auto first = m_model.send(u"First"_s);
    const auto held = m_over.heldRequest();
    ASSERT_TRUE(held);
    // This send finishes although the first answer is still held, so it must have returned without
    // waiting for a request of its own.
    runTask(m_model.send(u"Second"_s));
    EXPECT_EQ(m_model.messages().size(), 1);
    EXPECT_TRUE(m_model.isSending());
    m_over.fake.release(*held);
    runTask(std::move(first));
    // Counted after the first question has completed, which shows that the second was dropped and
    // not queued for later.
    EXPECT_EQ(m_over.fake.requestCount("POST", assistantChatPath), 1u);
    EXPECT_FALSE(m_model.isSending());
}

TEST_F(AssistantViewModelTest, AFailureIsOneShortTextAndTheQuestionStays)
{
    // Status 404, 503 and 402 have fixed texts that win over any detail in the body. The 500 cases
    // show the service's detail when there is one and a general text otherwise. The last case is a
    // successful status with an empty object, which fails only in decoding.
    const struct
    {
        const char *name;
        Fake::Answer answer;
        QString text;
    } cases[] = {
            {"no assistant", Fake::Answer::json({{"detail", "Not found."}}, 404),
             u"Ask Orvanta isn't available yet. Check back soon."_s},
            {"busy", Fake::Answer::json(nlohmann::json::object(), 503),
             u"Orvanta is catching its breath. Please try again in a moment."_s},
            {"no coins", Fake::Answer::json({{"detail", "Payment required."}}, 402),
             u"You don't have enough coins to ask Orvanta right now."_s},
            {"the service's message",
             Fake::Answer::json({{"detail", "Try a shorter question."}}, 500),
             u"Try a shorter question."_s},
            {"no message", Fake::Answer::json(nlohmann::json::object(), 500),
             u"Something went wrong. Please try again."_s},
            {"an answer that does not decode", Fake::Answer::json(nlohmann::json::object()),
             APIError::noResponse().errorDescription()},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        m_over.fake.script("POST", assistantChatPath, test.answer);
        // The model is shared by the cases, so its list grows by one question each time; comparing
        // with the size before keeps the cases independent.
        const auto before = m_model.messages().size();
        runTask(m_model.send(u"How am I doing?"_s));
        EXPECT_EQ(m_model.errorText(), test.text);
        ASSERT_EQ(m_model.messages().size(), before + 1);
        EXPECT_EQ(m_model.messages().last().content, u"How am I doing?"_s);
        EXPECT_FALSE(m_model.isSending());
        EXPECT_FALSE(m_model.hasCoinBalance());
    }
}

} // namespace

namespace {

TEST_F(AssistantViewModelTest, ClosingTheChatGivesUpTheQuestionUnderWay)
{
    m_over.holdNext("POST", assistantChatPath);
    // A model of its own, because this test must destroy it while a question is open, and the
    // fixture's model lives until the test ends.
    auto chat = std::make_unique<AssistantViewModel>(
            std::make_shared<AssistantService>(m_over.client()));
    auto sending = chat->send(u"Anything new?"_s);
    const auto held = m_over.heldRequest();
    ASSERT_TRUE(held);
    // Destroying the model has to cancel the request, which the fake sees as the client closing
    // it.
    chat.reset();
    EXPECT_TRUE(runUntil([&] { return m_over.fake.wasClosedByClient(*held); }));
    m_over.fake.release(*held);
    // The task outlives its model and must still come to an end, even when the answer is released
    // too late.
    runTask(std::move(sending));
}

} // namespace

/*
 * Checks the assistant's chat data: decoding a reply with its price and balance, the texts of the
 * roles, and the identity of messages. Replies are decoded from small altered answers and also
 * from the fake service's own answer, which keeps the fake in step with the decoder. Messages are
 * built and compared in memory, and their equality covers the id as well as the role and the text.
 */
#include "Models/AssistantMessage.h"
#include "Models/AssistantReply.h"

#include "FakeService.h"
#include "Models/DecodeCase.h"
#include "TestSupport/OrdinaryTime.h"
#include "TestSupport/QtPrinters.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using namespace nlohmann::literals;
using DecodeCase::Failure;
using DecodeCase::with;
using DecodeCase::without;
using Kind = DecodingError::Kind;
using MessageRole = AssistantMessage::Role;

namespace {

TEST(AssistantReply, DecodeCases)
{
    const auto answer
            = R"({"reply": "You spent $48.20 on coffee.", "coinsSpent": 5, "coinBalance": 0})"_json;
    const AssistantReply decoded {u"You spent $48.20 on coffee."_s, 5, 0};

    // A balance of 12.5 is a JSON number but not a whole one, so it is dataCorrupted; the text "5"
    // is of the wrong type, so it is a typeMismatch. A balance of zero is valid and decodes.
    const DecodeCase::Row<AssistantReply> rows[] {
            {"every key, and one it does not know", with(answer, "model", "large"), decoded},
            {"without its price", without(answer, {"coinsSpent"}),
             Failure {Kind::keyNotFound, u"coinsSpent"_s}},
            {"a price written as text", with(answer, "coinsSpent", "5"),
             Failure {Kind::typeMismatch, u"coinsSpent"_s}},
            {"a null balance", with(answer, "coinBalance", nullptr),
             Failure {Kind::valueNotFound, u"coinBalance"_s}},
            {"a balance with a fraction", with(answer, "coinBalance", 12.5),
             Failure {Kind::dataCorrupted, u"coinBalance"_s}},
            {"a reply that is not text", with(answer, "reply", 7),
             Failure {Kind::typeMismatch, u"reply"_s}},
            {"snake_case keys", R"({"reply": "Hi", "coins_spent": 1, "coin_balance": 9})",
             Failure {Kind::keyNotFound, u"coinsSpent"_s}},
    };
    DecodeCase::expectRows(rows);
}

TEST(AssistantReply, TheFakeServiceAnswerDecodes)
{
    const FakeService fake {TestSupport::ordinaryServiceTime()};
    // An answer that does not decode throws and so fails the test; the checks below make sure that
    // the decoded one is not hollow.
    const auto reply = Decoder::parse(DecodeCase::text(fake.demo("assistant-chat.json")))
                               .value<AssistantReply>();
    EXPECT_FALSE(reply.reply.isEmpty());
    EXPECT_GT(reply.coinBalance, 0);
}

TEST(AssistantMessageRole, RawValuesAreExact)
{
    // Each role must survive the trip to text and back. The texts themselves are pinned
    // afterwards, since a round trip alone would also pass with two wrong texts.
    for (const MessageRole role :
         {MessageRole(MessageRole::user), MessageRole(MessageRole::assistant)})
        EXPECT_EQ(MessageRole::fromRawValue(role.rawValue()), role)
                << role.rawValue().toStdString();
    EXPECT_EQ(MessageRole(MessageRole::user).rawValue(), u"user"_s);
    EXPECT_EQ(MessageRole(MessageRole::assistant).rawValue(), u"assistant"_s);
    for (const auto *unknown : {u"User", u"system", u"", u"assistant "})
        EXPECT_EQ(MessageRole::fromRawValue(unknown), std::nullopt);
}

TEST(AssistantMessage, EveryMessageIsItsOwnEvenWithTheSameText)
{
    const AssistantMessage first(MessageRole::user, u"And last month?"_s);
    const AssistantMessage again(MessageRole::user, u"And last month?"_s);
    // The id is made at construction, so the same role and text still give two different messages.
    EXPECT_FALSE(first.id.isNull());
    EXPECT_NE(first.id, again.id);
    EXPECT_NE(first, again);

    // A copy keeps the id, so each altered copy below differs from the first in one field only.
    const AssistantMessage copy = first;
    EXPECT_EQ(copy, first);
    AssistantMessage otherRole = first;
    otherRole.role = MessageRole::assistant;
    EXPECT_NE(otherRole, first) << "equality takes the role";
    AssistantMessage otherText = first;
    otherText.content = u"And this month?"_s;
    EXPECT_NE(otherText, first) << "equality takes the text";
}

} // namespace

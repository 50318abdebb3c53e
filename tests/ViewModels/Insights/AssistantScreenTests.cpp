/*
 * Checks the chat screen at two levels: the static rule that decides whether a draft may be sent,
 * and a live screen whose requests end in a scripted fake. The fixture makes one CoinStore the
 * shared store and also hands it to the screen, so the effect of an answer on the balance can be
 * followed from either side. Tests start work on the screen and then wait with runUntil, because
 * answers arrive later through the event loop.
 */
#include "ViewModels/Insights/AssistantScreen.h"

#include "Services/AssistantService.h"
#include "Services/ClientOverFake.h"
#include "Services/CoinStore.h"
#include "Services/GamificationService.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

using namespace Qt::StringLiterals;
using TestSupport::runUntil;

namespace AssistantScreenTests {

constexpr auto chatPath = "assistant/chat/";

TEST(AssistantScreenRulesTest, OnlyTextBeyondWhiteSpaceCanBeSentAndNotWhileAnAnswerIsPending)
{
    const struct
    {
        QString draft;
        bool isSending;
        bool canSend;
    } cases[] = {
            {QString(), false, false},
            {u" \n\t "_s, false, false},
            {u" Why? "_s, false, true},
            {u"Why?"_s, true, false},
    };
    for (const auto &c : cases)
        EXPECT_EQ(AssistantScreen::canSend(c.draft, c.isSending), c.canSend)
                << c.draft.toStdString() << c.isSending;
}

class AssistantScreenTest : public ::testing::Test
{
protected:
    // Members are initialised before this body runs, so m_coins already exists although it is
    // declared further down.
    AssistantScreenTest() { CoinStore::setShared(m_coins); }

    std::unique_ptr<AssistantScreen> makeScreen()
    {
        auto model
                = AssistantScreen::makeModel(std::make_shared<AssistantService>(m_over.client()));
        // Only a weak reference is kept, taken before the model is moved away, so a test can see
        // when the model dies without keeping it alive.
        m_model = model;
        return std::make_unique<AssistantScreen>(
                AssistantScreen::Dependencies {std::move(model), m_coins});
    }

    ClientOverFake m_over;
    std::shared_ptr<CoinStore> m_coins
            = std::make_shared<CoinStore>(std::make_shared<GamificationService>(m_over.client()));
    std::weak_ptr<AssistantViewModel> m_model;
};

TEST_F(AssistantScreenTest, AskingEmptiesTheDraftAndTheChipFollowsTheStore)
{
    auto screen = makeScreen();
    QSignalSpy coins(screen.get(), &AssistantScreen::coinsChanged);
    screen->appear();
    ASSERT_TRUE(runUntil([&] { return screen->coins() == 85; }));

    screen->setDraft(u"  How much on food?  "_s);
    EXPECT_TRUE(screen->canSend());
    screen->ask(screen->draft());
    EXPECT_TRUE(screen->draft().isEmpty());
    EXPECT_FALSE(screen->canSend());
    screen->setDraft(u"Another"_s);
    // The new draft is not blank, so this refusal comes from the answer still pending.
    EXPECT_FALSE(screen->canSend());
    ASSERT_TRUE(runUntil([&] { return screen->coins() == 85 - 5; })) << "what the answer cost";
    EXPECT_TRUE(screen->canSend());
    EXPECT_EQ(screen->model()->messages().first().content, u"How much on food?"_s);
    EXPECT_GE(coins.count(), 2);
}

TEST_F(AssistantScreenTest, AQuestionOutlivesTheScreenAndItsAnswerStillReachesTheStore)
{
    // The held answer lets the test destroy the screen while its question is certainly still open.
    m_over.fake.script(
            "POST", chatPath,
            Fake::Answer {.body = m_over.fake.demo("assistant-chat.json").dump(), .held = true});
    auto screen = makeScreen();
    screen->ask(u"Am I on track?"_s);
    ASSERT_TRUE(runUntil([&] { return m_over.fake.heldCount() == 1; }));
    screen.reset();
    // Nothing in the test owns the model now; the unfinished question does, until its answer has
    // reached the store.
    EXPECT_FALSE(m_model.expired());

    m_over.fake.release(m_over.fake.heldRequests().front());
    ASSERT_TRUE(runUntil([&] { return m_coins->coins() == 145; }));
    ASSERT_TRUE(runUntil([&] { return m_model.expired(); }));
}

} // namespace AssistantScreenTests

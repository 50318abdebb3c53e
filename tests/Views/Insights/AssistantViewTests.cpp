/*
 * Drives the assistant chat screen through a fake HTTP service and checks what a user sees: the
 * coin balance, the question bubble, the typing row, the answer, refusals and the growing input.
 * The fixture installs a signed-in client and a coin store as shared objects before a view is
 * loaded, because the screen takes both from there. Tests script an answer first and act second,
 * then poll with settledUntil, which lays the view out again before each look. Answers marked as
 * held let a test inspect the waiting state before releasing them.
 */
#include "Views/ViewTest.h"

#include "Services/ClientOverFake.h"
#include "Services/CoinStore.h"
#include "Services/GamificationService.h"
#include "TestSupport/RunTask.h"
#include "TestSupport/SignedInClient.h"
#include "ViewModels/Insights/AssistantScreen.h"

#include <QQuickItem>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace AssistantViewTests {

constexpr auto chatPath = "assistant/chat/";
constexpr QSize assistantSize {520, 640};

// The chat over the fake service's demo user, reached through the shared client and coin store.
class AssistantViewTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        TestSupport::shareSignedInClient(m_server.fake.baseUrl());
        // The shared coin store is replaced for each test, so a balance read by an earlier test
        // cannot show up in this one.
        CoinStore::setShared(std::make_shared<CoinStore>(
                std::make_shared<GamificationService>(m_server.client())));
    }

    void TearDown() override
    {
        // The view is emptied while m_server still exists. Members of the fixture are destroyed
        // only after TearDown has returned.
        m_view.clear();
        ViewTest::TearDown();
    }

    // Settling inside the polled condition matters: without it a check could read the state from
    // before the latest answer was laid out.
    bool settledUntil(const std::function<bool()> &done)
    {
        return runUntil([&] {
            m_view.settle();
            return done();
        });
    }

    // Whether the item lies wholly inside the conversation's visible area.
    bool inView(const QString &name) const
    {
        QQuickItem *list = m_view.find(u"assistant-conversation"_s);
        QQuickItem *item = m_view.find(name);
        if (!list || !item)
            return false;
        const QRectF shown = list->mapRectToScene(QRectF(0, 0, list->width(), list->height()));
        const QRectF placed = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
        // Both rectangles are compared in scene coordinates, with one pixel of slack on each side.
        // An item starting half a pixel above the list still counts as in view; one starting two
        // pixels above does not.
        return shown.adjusted(-1, -1, 1, 1).contains(placed);
    }

    ClientOverFake m_server;
};

TEST_F(AssistantViewTest, ASuggestionShowsItsBubbleAndTheTypingRowThenTheAnswerAndBalance)
{
    ASSERT_TRUE(m_view.load(u"AssistantView"_s, {}, assistantSize));
    ASSERT_TRUE(settledUntil([&] { return m_view.text(u"assistant-coins-count"_s) == u"85"_s; }));
    EXPECT_EQ(m_view.accessibleName(u"assistant-coins"_s), u"85 coins"_s);
    EXPECT_TRUE(m_view.isShown(u"assistant-empty"_s));
    EXPECT_FALSE(m_view.find(u"assistant-send"_s)->isEnabled());
    screenshotAll(u"AssistantView-empty"_s);

    // The answer is held so that the typing row stays up for as long as the checks and screenshots
    // need it. It must be scripted before the click that sends the question.
    m_server.fake.script(
            "POST", chatPath,
            Fake::Answer {.body = m_server.fake.demo("assistant-chat.json").dump(), .held = true});
    m_view.click(u"assistant-suggestion-0"_s);
    ASSERT_TRUE(settledUntil([&] { return m_view.isShown(u"assistant-bubble-user"_s); }));
    ASSERT_TRUE(settledUntil([&] { return m_view.isShown(u"assistant-typing"_s); }));
    EXPECT_FALSE(m_view.isShown(u"assistant-empty"_s));
    EXPECT_TRUE(settledUntil([&] { return inView(u"assistant-typing"_s); }));
    screenshotAll(u"AssistantView-waiting"_s);

    const auto held = m_server.heldRequest();
    ASSERT_TRUE(held);
    m_server.fake.release(*held);
    ASSERT_TRUE(settledUntil([&] { return m_view.isShown(u"assistant-bubble-answer"_s); }));
    EXPECT_FALSE(m_view.isShown(u"assistant-typing"_s));
    // The count goes from 85 to 145 once the answer is in, so a balance left over from the first
    // load would fail here.
    ASSERT_TRUE(settledUntil([&] { return m_view.text(u"assistant-coins-count"_s) == u"145"_s; }));
    screenshotAll(u"AssistantView-answered"_s);
}

TEST_F(AssistantViewTest, ABalanceThatCouldNotBeReadShowsNoCoinsUntilOneIs)
{
    // Repeated for every read, because both the screen's own read and the explicit refresh below
    // have to fail.
    m_server.fake.script("GET", "user/gamification/", Fake::Answer::json({{"detail", "down"}}, 503),
                         FakeService::Repeat::Always);
    ASSERT_TRUE(m_view.load(u"AssistantView"_s, {}, assistantSize));
    // A read that fails as the screen's own did, awaited to its end.
    runTask(CoinStore::shared()->refresh());
    m_view.settle();
    EXPECT_FALSE(m_view.isShown(u"assistant-coins"_s))
            << "no zero stands in for a balance never read";
    EXPECT_TRUE(m_view.isShown(u"assistant-input"_s)) << "the chat goes on without it";

    m_server.fake.forgetScripts();
    runTask(CoinStore::shared()->refresh());
    EXPECT_TRUE(settledUntil([&] { return m_view.text(u"assistant-coins-count"_s) == u"85"_s; }));
    EXPECT_TRUE(m_view.isShown(u"assistant-coins"_s));
}

TEST_F(AssistantViewTest, TheInputGrowsFromOneLineToFourThenScrolls)
{
    ASSERT_TRUE(m_view.load(u"AssistantView"_s, {}, assistantSize));
    auto *screen = m_view.find(u"assistant"_s)->findChild<AssistantScreen *>();
    ASSERT_TRUE(screen);
    // Sets a draft of the given number of lines, joined by newlines without a trailing one, and
    // returns the box's height after layout.
    const auto heightFor = [&](int lines) {
        QStringList text;
        for (int line = 1; line <= lines; ++line)
            text << u"Line %1"_s.arg(line);
        screen->setDraft(text.join(u'\n'));
        m_view.settle();
        return m_view.find(u"assistant-input-box"_s)->height();
    };
    const qreal one = heightFor(1);
    const qreal two = heightFor(2);
    const qreal four = heightFor(4);
    EXPECT_GT(two, one);
    EXPECT_GT(four, two);
    // Seven lines are as tall as four, which shows the cap.
    EXPECT_EQ(heightFor(7), four);
    EXPECT_TRUE(screen->canSend());
}

TEST_F(AssistantViewTest, ARefusalShowsItsTextAndTheQuestionStays)
{
    const struct
    {
        int status;
        QString shown;
    } cases[] = {
            {503, u"Orvanta is catching its breath. Please try again in a moment."_s},
            {402, u"You don't have enough coins to ask Orvanta right now."_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.status);
        ASSERT_TRUE(m_view.load(u"AssistantView"_s, {}, assistantSize));
        m_server.fake.script("POST", chatPath, Fake::Answer::json({{"detail", "no"}}, c.status));
        // The spaces around the question must not keep Send from being enabled.
        m_view.type(u"assistant-input"_s, u"  Where did my money go?  "_s);
        m_view.settle();
        ASSERT_TRUE(m_view.find(u"assistant-send"_s)->isEnabled());
        m_view.pressReturn();
        ASSERT_TRUE(settledUntil([&] { return m_view.isShown(u"assistant-error"_s); }));
        EXPECT_EQ(m_view.find(u"assistant-error"_s)->property("message").toString(), c.shown);
        EXPECT_TRUE(m_view.isShown(u"assistant-bubble-user"_s));
        EXPECT_TRUE(m_view.text(u"assistant-input"_s).isEmpty());
        if (c.status == 503)
            screenshotAll(u"AssistantView-failed"_s);
        // Each status starts from a newly loaded screen, so an error or bubble from the previous
        // case cannot satisfy the next one.
        m_view.clear();
    }
}

} // namespace AssistantViewTests

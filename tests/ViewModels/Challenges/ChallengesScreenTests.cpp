/*
 * Drives the challenges screen through switches of language while a detail is open, against a game
 * service whose answers can be held back or made to fail. A switch stores the choice and refreshes
 * the shared translator, which makes the living screen read its lists again, and the open detail
 * takes its texts from the new answer. Each round opens a new screen, since the previous round
 * ends by destroying its own.
 */
#include "ViewModels/Challenges/ChallengesScreen.h"

#include "Shared/AppTranslator.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/App/TabRouter.h"
#include "ViewModels/Components/DayClock.h"
#include "ViewModels/Gamification/GameServiceOverFake.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace ChallengesScreenTests {
namespace {

constexpr auto availablePath = "user/challenges/available/";
constexpr auto activePath = "user/challenges/active/";

class ChallengesScreenLanguageTest : public LanguageTest
{
protected:
    // The translator is shared beyond a single test, so it is refreshed once the base fixture has
    // set the language up.
    void SetUp() override
    {
        LanguageTest::SetUp();
        AppTranslator::shared()->refresh();
    }

    // The screen goes before the language the fixture restores, which would ask it again.
    void TearDown() override
    {
        m_screen.reset();
        LanguageTest::TearDown();
    }

    // The choice is stored first because refresh() is what takes it up; a living screen sends its
    // new read as a result.
    static void switchTo(const QString &choice)
    {
        storeChoice(choice);
        AppTranslator::shared()->refresh();
    }

    // The first read runs to its end here, so the lists are filled before a test opens a detail
    // from them.
    void showScreen()
    {
        m_screen = std::make_unique<ChallengesScreen>(
                ChallengesScreen::Dependencies {m_game.service, m_router, m_clock});
        runTask(m_screen->refresh());
    }

    GameServiceOverFake m_game;
    std::shared_ptr<TabRouter> m_router = std::make_shared<TabRouter>();
    std::shared_ptr<DayClock> m_clock = std::make_shared<DayClock>();
    std::unique_ptr<ChallengesScreen> m_screen;
};

// An open detail screen reads nothing itself: it takes its challenge's texts from the lists the
// screen asks for again in the new language, keeps them until the answer comes and when it fails,
// and a join pressed meanwhile goes through; the screen's end cancels the read at the wire.
TEST_F(ChallengesScreenLanguageTest, AnOpenDetailTakesItsTextsFromTheListsAskedAgain)
{
    // The index is the challenge's place in the demo file and must name the same challenge that
    // open() looks up, since the Spanish texts are written into that entry. An empty caption means
    // that the round checks none.
    struct Case
    {
        const char *name;
        const char *path;
        const char *file;
        int index;
        std::function<ChallengeDetailModel *(ChallengesScreen &)> open;
        const char *titleKey;
        const char *blurbKey;
        nlohmann::json spanish;
        const char *caption;
    };
    const Case cases[] {
            {"to join",
             availablePath,
             "user-challenges-available.json",
             0,
             [](ChallengesScreen &screen) { return screen.joinableDetail(u"review_week"_s); },
             "name",
             "description",
             {{"name", "Repasa tu semana"}, {"description", "Mira en qué se fue tu dinero."}},
             ""},
            {"joined",
             activePath,
             "user-challenges-active.json",
             8,
             [](ChallengesScreen &screen) {
                 return screen.joinedDetail(u"user-challenge-takeaway"_s);
             },
             "challengeName",
             "challengeDescription",
             {{"challengeName", "Comida para llevar por debajo de 60 $"},
              {"challengeDescription", "Gasta menos de 60 $ en comida para llevar."},
              {"progressLabel", "42,50 $ de 60,00 $"}},
             "42,50 $ de 60,00 $"},
    };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.name);
        // The round before ended in Spanish, so the language goes back to English before the new
        // screen reads its lists.
        switchTo(u"en"_s);
        showScreen();
        ChallengeDetailModel *detail = item.open(*m_screen);
        ASSERT_TRUE(detail);
        const QString english = detail->title();
        const QString spanishTitle
                = QString::fromStdString(item.spanish[item.titleKey].get<std::string>());
        const QString spanishBlurb
                = QString::fromStdString(item.spanish[item.blurbKey].get<std::string>());
        nlohmann::json spanish = m_game.demo(item.file);
        // update() replaces the keys given and leaves the entry's others as they were, so it stays
        // the same challenge with new words.
        spanish[item.index].update(item.spanish);
        // Counted after the first load and compared as a difference later, because both rounds
        // share one fake.
        const std::size_t asked = m_game.sent("GET", item.path);

        // The hold has to be in place before the switch, which is what sends the request.
        m_game.hold("GET", item.path, spanish);
        switchTo(u"es"_s);
        auto held = m_game.over.heldRequest();
        ASSERT_TRUE(held);
        EXPECT_EQ(m_game.over.fake.requestsTo("GET", item.path).back().header("Accept-Language"),
                  "es");
        // The Spanish answer is still held, so the detail has to go on showing the English title.
        EXPECT_EQ(detail->title(), english);
        m_game.over.fake.release(*held);
        ASSERT_TRUE(runUntil([&] { return !m_screen->isLoading(); }));
        EXPECT_EQ(detail->title(), spanishTitle);
        EXPECT_EQ(detail->blurb(), spanishBlurb);
        if (*item.caption)
            EXPECT_EQ(detail->progressCaption(), QString::fromUtf8(item.caption));

        // Both lists fail, so no new text can arrive from either, and the detail has to keep its
        // Spanish words under an English choice.
        m_game.fail("GET", availablePath);
        m_game.fail("GET", activePath);
        switchTo(u"en"_s);
        ASSERT_TRUE(runUntil([&] { return !m_screen->isLoading(); }));
        // The two further reads are the held Spanish one and the failed English one.
        EXPECT_EQ(m_game.sent("GET", item.path), asked + 2);
        EXPECT_EQ(detail->title(), spanishTitle);

        m_game.over.holdNext("GET", item.path);
        switchTo(u"es"_s);
        held = m_game.over.heldRequest();
        ASSERT_TRUE(held);
        // The joined detail has nothing to start and skips this. For the other, the name is
        // reported while the list read is still held, which shows that joining does not wait for
        // that read.
        if (detail->canStart()) {
            detail->start();
            ASSERT_TRUE(runUntil([&] { return !m_screen->startedChallengeName().isEmpty(); }));
        }
        EXPECT_EQ(detail->title(), spanishTitle);
        EXPECT_EQ(detail->blurb(), spanishBlurb);
        // The read is still held at this point, so its closing by the client can be put down to
        // the end of the screen.
        m_screen.reset();
        EXPECT_TRUE(runUntil([&] { return m_game.over.fake.wasClosedByClient(*held); }));
    }
}

} // namespace
} // namespace ChallengesScreenTests

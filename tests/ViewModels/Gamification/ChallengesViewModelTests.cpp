/*
 * Checks how the challenges model sorts missions into daily and ordinary, moves them on enrolling
 * and completing, and asks for them again when the app's language changes. Requests end at a fake
 * game service that answers with demo documents unless a test prepares something else: fail and
 * answer serve one coming request, and hold keeps its answer back until the test releases it. The
 * language tests load first and then switch, so their request counts start from one.
 */
#include "ViewModels/Gamification/ChallengesViewModel.h"

#include "Shared/AppTranslator.h"
#include "Shared/LanguageTest.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/Gamification/GameServiceOverFake.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <optional>

using namespace Qt::StringLiterals;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace {

constexpr auto challengesAvailablePath = "user/challenges/available/";
constexpr auto challengesActivePath = "user/challenges/active/";

// A missing flag leaves the daily question to the type; a set flag, true or false, settles it.
ChallengeDefinition challengesDefinition(const char *id, const char *type,
                                         std::optional<bool> isDaily, bool isEnrolled = false)
{
    ChallengeDefinition made;
    made.id = QString::fromLatin1(id);
    made.challengeType = QString::fromLatin1(type);
    made.isDaily = isDaily;
    made.isEnrolled = isEnrolled;
    return made;
}

UserChallenge joined(const char *id, const char *type, const char *status,
                     std::optional<bool> isDaily = std::nullopt)
{
    UserChallenge made;
    made.id = QString::fromLatin1(id);
    made.challengeType = QString::fromLatin1(type);
    made.status = QString::fromLatin1(status);
    made.isDaily = isDaily;
    return made;
}

template<typename T> QStringList challengesIdsOf(const QList<T> &challenges)
{
    QStringList ids;
    for (const auto &challenge : challenges)
        ids << challenge.id;
    return ids;
}

class ChallengesViewModelTest : public ::testing::Test
{
protected:
    GameServiceOverFake m_game;
};

TEST_F(ChallengesViewModelTest,
       DailyMissionsFollowTheFlagElseTheExactKindAndJoinedOnesAreNotOffered)
{
    // In the offered list, flagged is daily by its flag though its type is spending, joined is
    // enrolled already, unflagged-action stays because false outranks its type, capital stays
    // because the match is case-sensitive, and trivia is daily by type.
    const ChallengesViewModel model(m_game.service,
                                    {challengesDefinition("flagged", "spending", true),
                                     challengesDefinition("joined", "spending", false, true),
                                     challengesDefinition("unflagged-action", "action", false),
                                     challengesDefinition("capital", "Action", std::nullopt),
                                     challengesDefinition("trivia", "trivia", std::nullopt)},
                                    {joined("daily-running", "action", "active"),
                                     joined("daily-done", "trivia", "completed"),
                                     joined("ordinary-done", "spending", "completed"),
                                     joined("flag-off", "trivia", "active", false)});
    EXPECT_EQ(challengesIdsOf(model.nonDailyAvailable()),
              (QStringList {u"unflagged-action"_s, u"capital"_s}));
    // daily-done is daily by type but completed, so it shows in neither list, while ordinary-done
    // stays in the ordinary one although completed.
    EXPECT_EQ(challengesIdsOf(model.dailyChallenges()), QStringList {u"daily-running"_s});
    EXPECT_EQ(challengesIdsOf(model.nonDailyActive()),
              (QStringList {u"ordinary-done"_s, u"flag-off"_s}));
}

TEST_F(ChallengesViewModelTest, AFailedFetchKeepsItsListAndTellsNothing)
{
    ChallengesViewModel model(m_game.service, {challengesDefinition("held", "spending", false)});
    // Only the available list fails; the active one is answered from the demo, which shows that
    // each list keeps or takes its own result.
    m_game.fail("GET", challengesAvailablePath);
    runTask(model.load());
    EXPECT_EQ(challengesIdsOf(model.available()), QStringList {u"held"_s});
    EXPECT_FALSE(model.active().isEmpty());
    EXPECT_FALSE(model.error());
    EXPECT_FALSE(model.isLoading());
}

TEST_F(ChallengesViewModelTest, EnrollingMovesEveryDefinitionOfTheSlug)
{
    // The slug appears twice, around another one, so removing just the first match would leave a
    // twin behind.
    ChallengesViewModel model(m_game.service,
                              {challengesDefinition("twin", "spending", false),
                               challengesDefinition("other", "spending", false),
                               challengesDefinition("twin", "spending", false)});
    const auto enrolled = m_game.demo("user-challenge-enrolled.json");
    m_game.answer("POST", "user/challenges/{slug}/enroll/", enrolled);
    runTask(model.enroll(u"twin"_s));
    EXPECT_EQ(challengesIdsOf(model.available()), QStringList {u"other"_s});
    // The active entry comes from the answer and carries the answer's id, whereas the banner below
    // holds the offered definition with its slug.
    EXPECT_EQ(challengesIdsOf(model.active()),
              QStringList {QString::fromStdString(enrolled.at("id"))});
    ASSERT_TRUE(model.enrolledChallenge());
    EXPECT_EQ(model.enrolledChallenge()->id, u"twin"_s);
    EXPECT_EQ(m_game.over.fake.requests().back().target, "/user/challenges/twin/enroll/");

    // Not offered: joined all the same, with no banner.
    model.setEnrolledChallenge(std::nullopt);
    m_game.answer("POST", "user/challenges/{slug}/enroll/", enrolled);
    runTask(model.enroll(u"not offered"_s));
    EXPECT_EQ(model.active().size(), 2);
    EXPECT_FALSE(model.enrolledChallenge());
    EXPECT_EQ(m_game.over.fake.requests().back().target, "/user/challenges/not%20offered/enroll/");
}

TEST_F(ChallengesViewModelTest, FailuresSayWhichActionFailedAndTheNextActionClearsIt)
{
    ChallengesViewModel model(m_game.service, {},
                              {joined("user-challenge-review", "action", "active")});
    m_game.fail("POST", "user/challenges/{slug}/enroll/");
    runTask(model.enroll(u"x"_s));
    EXPECT_EQ(model.errorText(), u"Could not enroll in challenge."_s);
    EXPECT_EQ(model.active().size(), 1);

    // Nothing is prepared here, so the fake service completes it by itself; the active list stays
    // at one because completing does not take the challenge out.
    runTask(model.complete(u"review_transactions"_s));
    EXPECT_FALSE(model.error());
    ASSERT_TRUE(model.completedChallenge());
    EXPECT_EQ(model.active().size(), 1);

    m_game.fail("POST", "user/challenges/{slug}/complete/");
    runTask(model.complete(u"x"_s));
    EXPECT_EQ(model.errorText(), u"Could not complete challenge."_s);

    // A completion from elsewhere of a challenge not held still celebrates.
    const UserChallenge elsewhere = joined("elsewhere", "trivia", "completed");
    model.applyCompletion(elsewhere);
    EXPECT_EQ(model.active().size(), 1);
    EXPECT_EQ(model.completedChallenge()->id, u"elsewhere"_s);
}

TEST_F(ChallengesViewModelTest, ARepeatedCompletionWhileTheFirstRunsSendsNothing)
{
    ChallengesViewModel model(m_game.service);
    m_game.hold("POST", "user/challenges/{slug}/complete/",
                m_game.demo("user-challenge-completed.json"));
    // The task is kept rather than run to its end, so the first completion is still in flight when
    // the second is made.
    auto first = model.complete(u"daily_checkin"_s);
    const auto held = m_game.over.heldRequest();
    ASSERT_TRUE(held);
    // Has to finish by itself while the first answer is held back; if it waited for that answer
    // this call could not return.
    runTask(model.complete(u"daily_checkin"_s));
    m_game.over.fake.release(*held);
    runTask(std::move(first));
    EXPECT_EQ(m_game.sent("POST", "user/challenges/{slug}/complete/"), 1U);
    ASSERT_TRUE(model.completedChallenge());

    // Once the first has ended the slug can be completed again.
    runTask(model.complete(u"daily_checkin"_s));
    EXPECT_EQ(m_game.sent("POST", "user/challenges/{slug}/complete/"), 2U);
}

// The challenges loaded in English, and the switch of language the settings make live.
class ChallengesLanguageSwitchTest : public LanguageTest
{
protected:
    void SetUp() override
    {
        LanguageTest::SetUp();
        AppTranslator::shared()->refresh();
        showChallenges();
    }

    // The model goes before the language the fixture restores, which would ask it again.
    void TearDown() override
    {
        m_model.reset();
        LanguageTest::TearDown();
    }

    // Builds a new model in place of any held before and loads it. A failed assertion in here
    // returns from this helper alone, so the calling test goes on, marked as failed.
    void showChallenges()
    {
        m_model.emplace(m_game.service);
        runTask(m_model->load());
        ASSERT_EQ(names(), englishNames());
    }

    // Stores the choice first because the refresh is what puts it into force. Static, so a case's
    // lambda can call it without capturing the fixture.
    static void switchTo(const QString &choice)
    {
        storeChoice(choice);
        AppTranslator::shared()->refresh();
    }

    static QStringList englishNames() { return {u"Review your week"_s, u"No-spend weekend"_s}; }

    QStringList names() const
    {
        QStringList names;
        for (const auto &challenge : m_model->nonDailyAvailable())
            names << challenge.name;
        return names;
    }

    // Needs at least one earlier GET to the path, since the last of an empty list cannot be read.
    std::optional<std::string> lastLanguageAsked(std::string_view path) const
    {
        return m_game.over.fake.requestsTo("GET", path).back().header("Accept-Language");
    }

    GameServiceOverFake m_game;
    // Optional so that a test can end the model midway and build another; declared after the
    // service it uses, so it is also destroyed first.
    std::optional<ChallengesViewModel> m_model;
};

// The service words its challenges in the language asked for: a switch asks for both lists
// again in the new one, and what is shown stays until the answers come.
TEST_F(ChallengesLanguageSwitchTest, ASwitchAsksForTheChallengesAgainAndKeepsThemMeanwhile)
{
    nlohmann::json spanish = m_game.demo("user-challenges-available.json");
    spanish[0]["name"] = "Repasa tu semana";
    spanish[1]["name"] = "Fin de semana sin gastos";
    m_game.hold("GET", challengesAvailablePath, spanish);
    const qsizetype joined = m_model->active().size();

    switchTo(u"es"_s);
    // The test calls no load itself: the request held here was started by the switch.
    const auto held = m_game.over.heldRequest();
    ASSERT_TRUE(held);
    EXPECT_EQ(lastLanguageAsked(challengesAvailablePath), "es");
    EXPECT_EQ(names(), englishNames());
    EXPECT_EQ(m_model->availableState()->phase(), ScreenState::Phase::Ready);

    m_game.over.fake.release(*held);
    // The reload belongs to the model, which gives the test no task to run, so its end is waited
    // for through isLoading.
    ASSERT_TRUE(runUntil([&] { return !m_model->isLoading(); }));
    EXPECT_EQ(names(), (QStringList {u"Repasa tu semana"_s, u"Fin de semana sin gastos"_s}));
    EXPECT_EQ(lastLanguageAsked(challengesActivePath), "es");
    EXPECT_EQ(m_model->active().size(), joined);
    EXPECT_EQ(m_game.sent("GET", challengesAvailablePath), 2U);
}

// As a refresh that fails: the lists stay as they were, and no page reads as failed.
TEST_F(ChallengesLanguageSwitchTest, AFailedAskAgainKeepsTheListsShown)
{
    const QStringList joined = challengesIdsOf(m_model->active());
    m_game.fail("GET", challengesAvailablePath);
    m_game.fail("GET", challengesActivePath);

    switchTo(u"es"_s);
    // isLoading alone could read false before the ask again has begun, so the second request is
    // waited for as well.
    ASSERT_TRUE(runUntil([&] {
        return m_game.sent("GET", challengesActivePath) == 2U && !m_model->isLoading();
    }));
    EXPECT_EQ(names(), englishNames());
    EXPECT_EQ(challengesIdsOf(m_model->active()), joined);
    EXPECT_EQ(m_model->availableState()->phase(), ScreenState::Phase::Ready);
    EXPECT_EQ(m_model->activeState()->phase(), ScreenState::Phase::Ready);
    EXPECT_FALSE(m_model->error());
}

// An ask again whose answers nobody will take is cancelled at the wire: superseded by another
// switch, whose answers land in its place, or with the screen gone, which asks nothing more.
TEST_F(ChallengesLanguageSwitchTest, AnAskAgainNobodyWillTakeIsCancelledAtTheWire)
{
    // abandon makes the pending answer unwanted; readsAgain tells whether that brings a new
    // request of its own.
    struct Case
    {
        const char *name;
        std::function<void()> abandon;
        bool readsAgain;
    };
    const Case cases[] {
            {"a switch back", [] { switchTo(u"en"_s); }, true},
            {"the screen gone",
             [this] {
                 // The model goes before the switch, so a later request would show that it still
                 // listens after its end.
                 m_model.reset();
                 switchTo(u"en"_s);
             },
             false},
    };
    for (const Case &item : cases) {
        SCOPED_TRACE(item.name);
        if (!m_model)
            showChallenges();
        m_game.hold("GET", challengesAvailablePath, m_game.demo("user-challenges-available.json"));
        // The language is English again at the start of each pass, so this is a real change both
        // times.
        switchTo(u"es"_s);
        const auto held = m_game.over.heldRequest();
        ASSERT_TRUE(held);
        // Counted once the held request has arrived, so any excess later comes from the
        // abandoning.
        const std::size_t asked = m_game.sent("GET", challengesAvailablePath);

        item.abandon();
        // The connection is closed from the client's side: the request is cancelled, not merely
        // left unread.
        EXPECT_TRUE(runUntil([&] { return m_game.over.fake.wasClosedByClient(*held); }));
        if (item.readsAgain) {
            ASSERT_TRUE(runUntil([&] {
                return m_game.sent("GET", challengesAvailablePath) > asked && !m_model->isLoading();
            }));
            EXPECT_EQ(lastLanguageAsked(challengesAvailablePath), "en");
            EXPECT_EQ(names(), englishNames());
        }
        // Gives a stray request its chance to go out before the exact count: one more after the
        // switch back, none with the screen gone.
        QCoreApplication::processEvents();
        EXPECT_EQ(m_game.sent("GET", challengesAvailablePath), asked + (item.readsAgain ? 1 : 0));
    }
}

} // namespace

/*
 * Checks the consent form and the friend groups section, which both work on a friend groups model
 * over a fake game service. The form passes its answer to that model, which posts it and reads the
 * consent again; the section turns the model's groups and board into a state, chips and rows. Both
 * are given the model by pointer, so the fixtures declare it before them. The tests run no task
 * for agree, appear, leave or invite, and wait for a signal or a visible change instead.
 */
#include "ViewModels/Gamification/FriendGroupConsentForm.h"
#include "ViewModels/Gamification/FriendGroupsSectionScreen.h"

#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/Gamification/FriendGroupsViewModel.h"
#include "ViewModels/Gamification/GameServiceOverFake.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>

using namespace Qt::StringLiterals;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace FriendGroupConsentAndSectionTests {

constexpr auto consentPath = "user/friend-groups/consent/";
constexpr auto groupsPath = "user/friend-groups/";
constexpr auto boardPath = "user/friend-groups/{id}/";

class FriendGroupConsentFormTest : public ::testing::Test
{
protected:
    FriendGroupConsentFormTest() { m_form->setGroups(&m_groups); }

    GameServiceOverFake m_game;
    FriendGroupsViewModel m_groups {m_game.service};
    // On the heap so that a test can destroy the form while its answer is still being sent.
    std::unique_ptr<FriendGroupConsentForm> m_form = std::make_unique<FriendGroupConsentForm>();
};

TEST_F(FriendGroupConsentFormTest, NoAnswerCanBeGivenUntilTheDisclosureArrivesWhileOpen)
{
    EXPECT_FALSE(m_form->hasDisclosure());
    m_form->setAccepted(true);
    EXPECT_FALSE(m_form->canAgree());
    EXPECT_FALSE(m_form->canDecline());
    // Called straight, past what canAgree and canDecline say: the form itself has to refuse, and
    // nothing is posted.
    m_form->agree();
    m_form->decline();
    EXPECT_EQ(m_game.sent("POST", consentPath), 0u);

    // Set up before the load, which fills a form that is already open; the spy would miss an
    // earlier signal.
    QSignalSpy filled(m_form.get(), &ConsentDisclosureForm::disclosureChanged);
    runTask(m_groups.load());
    EXPECT_GE(filled.count(), 1);
    EXPECT_EQ(m_form->title(), u"Compare progress with friends"_s);
    EXPECT_EQ(m_form->points().size(), 3);
    EXPECT_EQ(m_form->declineTitle(), u"Not now"_s);
    // The tick made before the disclosure arrived still counts.
    EXPECT_TRUE(m_form->canAgree());
}

TEST_F(FriendGroupConsentFormTest, AgreeingNeedsTheTickAndDecliningSendsFalseEvenWhenTicked)
{
    struct Case
    {
        const char *name;
        bool ticked;
        bool agrees;
        // None when nothing may be sent.
        std::optional<bool> sent;
    };
    const Case cases[] = {
            {"agree unticked", false, true, std::nullopt},
            {"agree ticked", true, true, true},
            {"decline unticked", false, false, false},
            {"decline ticked", true, false, false},
    };
    runTask(m_groups.load());
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // A new form for each case, so no tick or working state carries over; the groups model and
        // its request count do.
        FriendGroupConsentForm form;
        form.setGroups(&m_groups);
        form.setAccepted(c.ticked);
        QSignalSpy answered(&form, &ConsentDisclosureForm::answered);
        const auto before = m_game.sent("POST", consentPath);
        c.agrees ? form.agree() : form.decline();
        if (!c.sent) {
            EXPECT_FALSE(form.isWorking());
            EXPECT_EQ(m_game.sent("POST", consentPath), before);
            continue;
        }
        ASSERT_TRUE(runUntil([&] { return answered.count() == 1; }));
        EXPECT_EQ(m_game.lastBody("POST", consentPath), (nlohmann::json {{"granted", *c.sent}}));
        EXPECT_FALSE(form.isWorking());
    }
}

TEST_F(FriendGroupConsentFormTest, BothAnswersWaitWhileOneIsSentAndARefusalStillCloses)
{
    runTask(m_groups.load());
    // A refusal that is held back first, so the form can be seen working before it fails.
    m_game.over.fake.script(
            "POST", consentPath,
            Fake::Answer {.status = 500, .body = R"({"detail": "down"})", .held = true});
    m_form->setAccepted(true);
    QSignalSpy answered(m_form.get(), &ConsentDisclosureForm::answered);
    m_form->agree();
    EXPECT_TRUE(m_form->isWorking());
    EXPECT_FALSE(m_form->canAgree());
    EXPECT_FALSE(m_form->canDecline());
    // The request has to have reached the fake before front() is called on the held list below,
    // which must not be empty.
    ASSERT_TRUE(runUntil([&] { return m_game.over.fake.heldCount() == 1; }));
    // Both are ignored while one answer is on its way; the count of one below shows it.
    m_form->decline();
    m_form->agree();
    m_game.over.fake.release(m_game.over.fake.heldRequests().front());

    ASSERT_TRUE(runUntil([&] { return answered.count() == 1; }));
    EXPECT_EQ(m_game.sent("POST", consentPath), 1u);
    EXPECT_FALSE(m_form->isWorking());
    // The failure is told by the groups model, while the form has reported itself answered all the
    // same.
    EXPECT_FALSE(m_groups.errorText().isEmpty());
    EXPECT_FALSE(m_groups.hasConsent());
}

TEST_F(FriendGroupConsentFormTest, AnAnswerOutlivesTheSheet)
{
    runTask(m_groups.load());
    m_form->setAccepted(true);
    m_form->agree();
    // Destroyed before the event loop has run again, so the groups model has to carry the request
    // on without the form.
    m_form.reset();
    const auto loads = m_game.sent("GET", consentPath);
    // A further consent read follows the post, so waiting for it shows the answer was seen through
    // to its end.
    ASSERT_TRUE(runUntil([&] { return m_game.sent("GET", consentPath) > loads; }));
    EXPECT_EQ(m_game.lastBody("POST", consentPath), (nlohmann::json {{"granted", true}}));
}

TEST(FriendGroupsDemoConsentTest, TheDemoKeepsTheAnswerSoTheGroupsFollowIt)
{
    GameServiceOverFake game;
    FriendGroupsViewModel groups(game.service);
    runTask(groups.load());
    EXPECT_FALSE(groups.consent()->answered);
    runTask(groups.setConsent(true));
    EXPECT_TRUE(groups.hasConsent());
    EXPECT_EQ(groups.groups().size(), 2);
    runTask(groups.setConsent(false));
    EXPECT_FALSE(groups.hasConsent());
    // Having answered and having agreed are separate: a refusal clears the second and keeps the
    // first.
    EXPECT_TRUE(groups.consent()->answered);
    EXPECT_EQ(groups.consent()->disclosure.title, u"Compare progress with friends"_s);
}

TEST(FriendGroupsSectionStateTest, TheFourStatesComeInOrder)
{
    using S = FriendGroupsSectionScreen;
    struct Case
    {
        bool isLoading, hasConsent, hasGroups;
        S::State state;
    };
    // Loading outranks the rest, then missing consent outranks groups, so (false, false, true) is
    // still the invitation; with consent given, having groups chooses between Empty and Groups.
    const Case cases[] = {
            {true, true, true, S::Loading},   {false, false, true, S::Invitation},
            {false, true, false, S::Empty},   {false, true, true, S::Groups},
            {true, false, false, S::Loading},
    };
    for (const auto &c : cases)
        EXPECT_EQ(S::stateFor(c.isLoading, c.hasConsent, c.hasGroups), c.state)
                << c.isLoading << c.hasConsent << c.hasGroups;
}

// The demo user has agreed to share; the list answered is the test's own, each of its groups
// with the demo's board under its id, and a group left is gone.
class FriendGroupsSectionScreenTest : public ::testing::Test
{
protected:
    FriendGroupsSectionScreenTest()
    {
        auto consent = m_game.demo("user-friend-groups-consent.json");
        consent["granted"] = true;
        consent["answered"] = true;
        // Repeats for good, because a refresh reads the consent again.
        m_game.over.fake.script("GET", consentPath, Fake::Answer::json(consent),
                                FakeService::Repeat::Always);
        // Answers with the asked group's id on the board, so a test can tell which group's board
        // it holds.
        m_game.over.fake.route("GET", boardPath, [this](const Fake::RecordedRequest &request) {
            return Fake::Answer::json(board(request.pathParameters.at("id").c_str()));
        });
        // Only acknowledges the leave; the list of groups does not change until listGroups is
        // called again.
        m_game.over.fake.route("POST", "user/friend-groups/{id}/leave/",
                               [](const Fake::RecordedRequest &) {
                                   return Fake::Answer {.status = 204, .contentType = {}};
                               });
        m_section.setGroups(&m_groups);
    }

    // Sets the standing answer to the groups request until the next call replaces it.
    void listGroups(std::initializer_list<const char *> ids)
    {
        auto groups = nlohmann::json::array();
        for (const char *id : ids)
            groups.push_back({{"id", id},
                              {"name", std::string("Group ") + id},
                              {"memberCount", 3},
                              {"isOwner", true},
                              {"myRank", 1},
                              {"myXp", 10}});
        const auto answer = Fake::Answer::json({{"groups", groups}, {"maxGroups", 5}});
        m_game.over.fake.route("GET", groupsPath,
                               [answer](const Fake::RecordedRequest &) { return answer; });
    }

    nlohmann::json board(const char *id) const
    {
        auto document = m_game.demo("user-friend-group-board.json");
        document["id"] = id;
        return document;
    }

    // The chips' group ids in order, the selected one marked with a star.
    QStringList chipIds()
    {
        QStringList ids;
        KeyedListModelBase *chips = m_section.chips();
        for (int row = 0; row < chips->count(); ++row) {
            const QVariantMap chip = chips->get(row);
            ids << chip.value(u"groupId"_s).toString()
                            + (chip.value(u"selected"_s).toBool() ? u"*"_s : QString());
        }
        return ids;
    }

    GameServiceOverFake m_game;
    FriendGroupsViewModel m_groups {m_game.service};
    FriendGroupsSectionScreen m_section;
    // Both testers watch their list for model errors through the whole test; declared after the
    // section, whose models they follow, so they go first.
    QAbstractItemModelTester m_chipsTester {m_section.chips()};
    QAbstractItemModelTester m_rowsTester {m_section.rows()};
};

TEST_F(FriendGroupsSectionScreenTest, ChipsShowWithTwoGroupsAndLeavingOneOfThreeSelectsNone)
{
    listGroups({"a"});
    m_section.appear();
    ASSERT_TRUE(runUntil([&] { return m_section.hasBoard(); }));
    EXPECT_EQ(m_section.state(), FriendGroupsSectionScreen::Groups);
    EXPECT_FALSE(m_section.showsChips());

    // Group a was selected by the first load and stays so when the refresh brings two more.
    listGroups({"a", "b", "c"});
    runTask(m_section.refresh());
    EXPECT_TRUE(m_section.showsChips());
    EXPECT_EQ(chipIds(), (QStringList {u"a*"_s, u"b"_s, u"c"_s}));

    m_game.answer("GET", boardPath, board("b"));
    m_section.selectGroup(u"b"_s);
    // The name is the demo's on each board, so the id is what shows that b has arrived.
    ASSERT_TRUE(runUntil([&] {
        return m_section.boardName() == u"Flatmates"_s && m_groups.board()->id == u"b"_s;
    }));
    EXPECT_EQ(chipIds(), (QStringList {u"a"_s, u"b*"_s, u"c"_s}));

    // Set before leaving, because the list is read again afterwards.
    listGroups({"a", "c"});
    m_section.leave();
    ASSERT_TRUE(runUntil([&] { return !m_section.hasBoard(); }));
    ASSERT_TRUE(runUntil([&] { return m_section.chips()->count() == 2; }));
    // No star: with the selected group gone, none of the rest is picked in its place.
    EXPECT_EQ(chipIds(), (QStringList {u"a"_s, u"c"_s}));
    EXPECT_EQ(m_game.over.fake.requestsTo("POST", "user/friend-groups/{id}/leave/").back().target,
              "/user/friend-groups/b/leave/");

    listGroups({});
    runTask(m_section.refresh());
    EXPECT_EQ(m_section.state(), FriendGroupsSectionScreen::Empty);
}

TEST_F(FriendGroupsSectionScreenTest, TheBoardRowsCarryTheirRankChangeAndAFullBoardTakesNoInvite)
{
    listGroups({"a"});
    runTask(m_section.refresh());
    ASSERT_TRUE(m_section.hasBoard());
    const auto rows = FriendGroupsSectionScreen::rowsOf(m_groups.board()->entries);
    ASSERT_EQ(rows.size(), 3);
    EXPECT_TRUE(rows[0].isCurrentUser);
    EXPECT_EQ(rows[1].rankDelta, -1);
    EXPECT_TRUE(rows[1].knowsRankDelta);
    // knowsRankDelta keeps a change that is not known apart from a change of zero.
    EXPECT_FALSE(rows[2].knowsRankDelta);
    EXPECT_EQ(m_section.rows()->count(), 3);
    EXPECT_EQ(m_section.memberCount(), 3);
    EXPECT_TRUE(m_section.canInvite());

    auto full = board("a");
    // Full at 8 members, where the board of 3 above still took an invite.
    full["memberCount"] = 8;
    m_game.answer("GET", boardPath, full);
    runTask(m_groups.loadBoard());
    EXPECT_FALSE(m_section.canInvite());
    // Called although canInvite is false, so the section has to hold the request back itself.
    m_section.invite();
    EXPECT_EQ(m_game.sent("POST", "user/friend-groups/{id}/invites/"), 0u);
}

TEST_F(FriendGroupsSectionScreenTest, AFailedInviteOpensNoSheetAndShowsWhy)
{
    listGroups({"a"});
    runTask(m_section.refresh());
    QSignalSpy errors(&m_section, &FriendGroupsSectionScreen::errorChanged);
    QSignalSpy invites(&m_section, &FriendGroupsSectionScreen::inviteCreated);
    // Covers one request, so the next invite can succeed.
    m_game.fail("POST", "user/friend-groups/{id}/invites/");
    m_section.invite();
    ASSERT_TRUE(runUntil([&] { return !m_section.error().isEmpty(); }));
    EXPECT_EQ(invites.count(), 0);
    EXPECT_GE(errors.count(), 1);

    // The group this test lists is not one the fake service keeps, so it answers for it.
    const nlohmann::json invite = m_game.demo("user-friend-group-invite.json");
    m_game.answer("POST", "user/friend-groups/{id}/invites/", invite);
    m_section.invite();
    ASSERT_TRUE(runUntil([&] { return invites.count() == 1; }));
    // The signal carries the code first and the link second.
    EXPECT_EQ(invites.at(0).at(0).toString(), QString::fromStdString(invite.at("code")));
    EXPECT_EQ(invites.at(0).at(1).toString(), QString::fromStdString(invite.at("url")));
}

TEST_F(FriendGroupsSectionScreenTest, TheSectionLoadsOncePerModelAndRefreshLoadsAgain)
{
    listGroups({"a"});
    m_section.appear();
    ASSERT_TRUE(runUntil([&] { return m_section.hasBoard(); }));
    // A second screen on the same model: what has been loaded is remembered with the model, so
    // neither appear asks again.
    FriendGroupsSectionScreen again;
    again.setGroups(&m_groups);
    again.appear();
    m_section.appear();
    // A load reads the consent once, so this count stands for the number of loads.
    EXPECT_EQ(m_game.sent("GET", consentPath), 1u);
    runTask(again.refresh());
    EXPECT_EQ(m_game.sent("GET", consentPath), 2u);
}

} // namespace FriendGroupConsentAndSectionTests

/*
 * Checks how the friend groups model keeps consent, group list, selection and board in step while
 * requests succeed or fail. A load goes on to the groups only when the consent is granted, and
 * then fetches the board of the selected one. Actions such as joining, leaving or inviting are run
 * to their end, after which the tests compare the model's state with the requests the fake
 * recorded. Scripted answers are normally used up one request at a time, so a failure set just
 * before a call hits that call and the next one gets the fake's usual answer.
 */
#include "ViewModels/Gamification/FriendGroupsViewModel.h"

#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/Gamification/GameServiceOverFake.h"

#include <QSignalSpy>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>

using namespace Qt::StringLiterals;
using TestSupport::runTask;

namespace {

constexpr auto consentPath = "user/friend-groups/consent/";
constexpr auto groupsPath = "user/friend-groups/";
constexpr auto friendGroupsBoardPath = "user/friend-groups/{id}/";

// The demo user has agreed to share, with the demo groups "group-flat" and "group-work".
class FriendGroupsViewModelTest : public ::testing::Test
{
protected:
    FriendGroupsViewModelTest()
    {
        auto consent = m_game.demo("user-friend-groups-consent.json");
        consent["granted"] = true;
        consent["answered"] = true;
        // Repeated, because tests load more than once; spent after one request, it would give way
        // to the demo's consent, which is not granted.
        m_game.over.fake.script("GET", consentPath, Fake::Answer::json(consent),
                                FakeService::Repeat::Always);
    }

    nlohmann::json board(const char *id) const
    {
        // Only the id differs from the demo board, so a test can tell by it whose board is shown.
        auto document = m_game.demo("user-friend-group-board.json");
        document["id"] = id;
        return document;
    }

    GameServiceOverFake m_game;
    FriendGroupsViewModel m_model {m_game.service};
};

// The demo consent is not granted yet.
TEST(FriendGroupsWithoutConsentTest, NoGroupIsAskedFor)
{
    GameServiceOverFake game;
    FriendGroupsViewModel model(game.service);
    runTask(model.load());
    EXPECT_TRUE(model.consent());
    EXPECT_FALSE(model.hasConsent());
    EXPECT_TRUE(model.groups().isEmpty());
    EXPECT_FALSE(model.board());
    EXPECT_EQ(game.sent("GET", groupsPath), 0u);
}

TEST_F(FriendGroupsViewModelTest, AVanishedSelectionMovesToTheFirstGroupAndAReloadShowsNoLoading)
{
    runTask(m_model.load());
    ASSERT_EQ(m_model.selectedGroupId(), u"group-flat"_s);
    ASSERT_TRUE(m_model.board());
    EXPECT_EQ(m_model.maxGroups(), 5);

    // An id the list does not contain, as if the group had gone since the last load.
    m_model.setSelectedGroupId(u"group-gone"_s);
    m_game.answer("GET", friendGroupsBoardPath, board("group-flat"));
    // Attached after the first load, so it counts what the reload alone does.
    QSignalSpy loading(&m_model, &FriendGroupsViewModel::isLoadingChanged);
    runTask(m_model.load());
    EXPECT_EQ(m_model.selectedGroupId(), u"group-flat"_s);
    // The board is asked for by the corrected id, so the list has to be settled before the board
    // request goes out.
    EXPECT_EQ(m_game.over.fake.requests().back().target, "/user/friend-groups/group-flat/");
    EXPECT_EQ(loading.count(), 0);

    // An empty list: no selection and no board.
    m_game.answer("GET", groupsPath, {{"groups", nlohmann::json::array()}, {"maxGroups", 5}});
    runTask(m_model.load());
    EXPECT_FALSE(m_model.selectedGroupId());
    EXPECT_FALSE(m_model.board());
}

TEST_F(FriendGroupsViewModelTest, TheBoardShownAlwaysBelongsToTheSelectedGroup)
{
    runTask(m_model.load());
    ASSERT_EQ(m_model.board()->id, u"group-flat"_s);

    // Within a load, a failed board of the same group stays and nothing is told.
    m_game.fail("GET", friendGroupsBoardPath);
    runTask(m_model.load());
    EXPECT_EQ(m_model.board()->id, u"group-flat"_s);
    EXPECT_FALSE(m_model.error());

    // Another group picked whose board fails: the old group's members go, the reason stays.
    m_game.fail("GET", friendGroupsBoardPath);
    // The board held still belongs to group-flat. It may not stay under the new selection, so a
    // failure empties the board here instead of keeping it as above.
    m_model.setSelectedGroupId(u"group-work"_s);
    runTask(m_model.loadBoard());
    EXPECT_FALSE(m_model.board());
    EXPECT_FALSE(m_model.errorText().isEmpty());

    m_game.answer("GET", friendGroupsBoardPath, board("group-work"));
    runTask(m_model.loadBoard());
    EXPECT_EQ(m_model.board()->id, u"group-work"_s);
    EXPECT_FALSE(m_model.error());
}

TEST_F(FriendGroupsViewModelTest, LeavingEndsWithNothingSelectedEvenWithGroupsLeft)
{
    runTask(m_model.load());
    runTask(m_model.leave(u"group-flat"_s));
    // Groups remain in the list, yet the model does not move on to the first of them as it does
    // when a load finds the selection gone.
    EXPECT_FALSE(m_model.selectedGroupId());
    EXPECT_FALSE(m_model.board());
    EXPECT_FALSE(m_model.groups().isEmpty());
    EXPECT_EQ(m_game.sent("POST", "user/friend-groups/{id}/leave/"), 1u);
}

TEST_F(FriendGroupsViewModelTest, EnteringAGroupSelectsItEvenWhenTheListFailsAfterwards)
{
    runTask(m_model.load());
    const auto listed = m_model.groups().size();
    // The answer to the join names the new group itself, so the selection does not depend on the
    // list that fails next.
    m_game.answer("POST", "user/friend-groups/join/", board("group-new"));
    m_game.fail("GET", groupsPath);
    m_game.answer("GET", friendGroupsBoardPath, board("group-new"));
    EXPECT_TRUE(runTask(m_model.join(u"AB/CD?12"_s)));
    // The model passes the code on as given, without the form's normalising; inside a JSON body
    // the slash and question mark need no encoding.
    EXPECT_EQ(m_game.lastBody("POST", "user/friend-groups/join/"),
              (nlohmann::json {{"code", "AB/CD?12"}}));
    EXPECT_EQ(m_model.selectedGroupId(), u"group-new"_s);
    EXPECT_EQ(m_model.board()->id, u"group-new"_s);
    // The old list is kept as it was, so the group just entered is selected without having been
    // added to it.
    EXPECT_EQ(m_model.groups().size(), listed);

    // The list is fetched with GET on this same path, so the method is what aims the failure at
    // the creation.
    m_game.fail("POST", groupsPath, 400);
    EXPECT_FALSE(runTask(m_model.create(u"Flat"_s)));
    EXPECT_FALSE(m_model.errorText().isEmpty());
    EXPECT_EQ(m_model.selectedGroupId(), u"group-new"_s);
}

TEST_F(FriendGroupsViewModelTest, ActionsOnASelectedGroupSendNothingWithoutOne)
{
    // No load has run yet, so nothing is selected and both actions must return before they send
    // anything.
    const auto sent = m_game.over.fake.requests().size();
    runTask(m_model.removeMember(u"member-sam"_s));
    EXPECT_FALSE(runTask(m_model.createInvite()));
    EXPECT_EQ(m_game.over.fake.requests().size(), sent);
    EXPECT_FALSE(m_model.error());

    runTask(m_model.load());
    // The id is one segment of the path, so its space has to arrive as %20.
    runTask(m_model.removeMember(u"member sam"_s));
    EXPECT_EQ(m_game.over.fake.requestsTo("DELETE", "user/friend-groups/{id}/members/{m}/")
                      .back()
                      .target,
              "/user/friend-groups/group-flat/members/member%20sam/");
    EXPECT_TRUE(runTask(m_model.createInvite()));
}

// The group's one message line speaks of the last attempt: a failure goes with the next one.
TEST_F(FriendGroupsViewModelTest, EachActionTakesBackTheFailureOfTheOneBefore)
{
    const struct
    {
        const char *name;
        const char *method;
        const char *path;
        std::function<void(FriendGroupsViewModel &)> act;
    } cases[] = {
            {"an invite", "POST", "user/friend-groups/{id}/invites/",
             [](FriendGroupsViewModel &model) {
                 runTask(model.createInvite());
             }},
            {"a member's removal", "DELETE", "user/friend-groups/{id}/members/{m}/",
             [](FriendGroupsViewModel &model) {
                 runTask(model.removeMember(u"member-sam"_s));
             }},
            {"leaving", "POST", "user/friend-groups/{id}/leave/",
             [](FriendGroupsViewModel &model) {
                 runTask(model.leave(u"group-flat"_s));
             }},
            {"the consent", "POST", consentPath,
             [](FriendGroupsViewModel &model) {
                 runTask(model.setConsent(true));
             }},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.name);
        // A model for each case, so that an error left by one action cannot pass for that of the
        // next.
        FriendGroupsViewModel model(m_game.service);
        runTask(model.load());
        m_game.fail(testCase.method, testCase.path);
        testCase.act(model);
        EXPECT_FALSE(model.errorText().isEmpty());

        // The scripted failure is spent, so the same action now succeeds and must clear the
        // message.
        testCase.act(model);
        EXPECT_EQ(model.error(), std::nullopt);
    }
}

TEST_F(FriendGroupsViewModelTest, AnsweringTheConsentLoadsAgain)
{
    runTask(m_model.setConsent(false));
    EXPECT_EQ(m_game.lastBody("POST", consentPath), (nlohmann::json {{"granted", false}}));
    EXPECT_TRUE(m_model.hasLoaded());
    EXPECT_EQ(m_game.sent("GET", consentPath), 1u);
    // The scripted consent says granted although false was just sent: what the load reads back
    // counts, not the answer given.
    EXPECT_TRUE(m_model.hasConsent());
}

} // namespace

/*
 * Drives the forms for joining and creating a friend group against an in-process fake of the
 * service. A form gets a FriendGroupsViewModel through setGroups, and its requests end at the
 * fake, where a test scripts, holds or refuses the answer and afterwards reads what was sent.
 * Requests run asynchronously, so the tests start an action, wait in runUntil for the state it
 * leads to, and then check the form. A scripted answer serves one request and comes before the
 * fixture's standing routes, which is how a refused attempt can be followed by one that succeeds.
 */
#include "ViewModels/Gamification/CreateFriendGroupForm.h"
#include "ViewModels/Gamification/JoinFriendGroupForm.h"

#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/Gamification/FriendGroupsViewModel.h"
#include "ViewModels/Gamification/GameServiceOverFake.h"

#include <QSignalSpy>

#include <memory>
#include <tuple>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using TestSupport::runUntil;

namespace FriendGroupFormsTests {

constexpr auto previewPath = "user/friend-groups/invites/{code}/";
constexpr auto joinPath = "user/friend-groups/join/";

// Every code the tests type names the demo's sample group, which joins.
class JoinFriendGroupFormTest : public ::testing::Test
{
protected:
    JoinFriendGroupFormTest()
    {
        m_form.setGroups(&m_groups);
        // The demo document is read here, once, and the handler keeps its own copy, so a route
        // goes on answering however many requests a test sends.
        for (const auto &[method, path, file] :
             {std::tuple {"GET", previewPath, "user-friend-group-invite-preview.json"},
              std::tuple {"POST", joinPath, "user-friend-group-board.json"}})
            m_game.over.fake.route(method, path,
                                   [answer = Fake::Answer::json(m_game.demo(file))](
                                           const Fake::RecordedRequest &) { return answer; });
    }

    nlohmann::json preview(const char *name) const
    {
        auto document = m_game.demo("user-friend-group-invite-preview.json");
        document["groupName"] = name;
        return document;
    }

    // The order of these members matters: the groups are built from the service in m_game, and the
    // form is destroyed first, so it does not outlive the groups it points at.
    GameServiceOverFake m_game;
    FriendGroupsViewModel m_groups {m_game.service};
    JoinFriendGroupForm m_form;
};

TEST_F(JoinFriendGroupFormTest, ACodeIsNormalisedAndItsPreviewAskedAsTyped)
{
    m_form.setCode(u"abc 1234"_s);
    EXPECT_EQ(m_form.code(), u"ABC 1234"_s);
    EXPECT_TRUE(m_form.canJoin());
    ASSERT_TRUE(runUntil([&] { return m_form.hasPreview(); }));
    // The path carries the normalised code with its space encoded as %20, not the lower-case text
    // given to setCode.
    EXPECT_EQ(m_game.over.fake.requests().back().target, "/user/friend-groups/invites/ABC%201234/");
    EXPECT_EQ(m_form.previewName(),
              QString::fromStdString(
                      m_game.demo("user-friend-group-invite-preview.json").at("groupName")));
    EXPECT_EQ(m_form.previewMaxMembers(), 8);

    // Deleting a character drops the preview; pasting ten characters keeps eight.
    m_form.setCode(u"ABC 123"_s);
    EXPECT_FALSE(m_form.hasPreview());
    EXPECT_FALSE(m_form.canJoin());
    m_form.setCode(u"qwertyuiop"_s);
    EXPECT_EQ(m_form.code(), u"QWERTYUI"_s);
    ASSERT_TRUE(runUntil([&] { return m_form.hasPreview(); }));
    EXPECT_EQ(m_game.over.fake.requests().back().target, "/user/friend-groups/invites/QWERTYUI/");
}

// The earlier request is stopped, not merely ignored: its late answer can never show.
TEST_F(JoinFriendGroupFormTest, ANewerCodeStopsThePreviewOfAnEarlierOne)
{
    m_game.hold("GET", previewPath, preview("Earlier"));
    m_form.setCode(u"AAAAAAAA"_s);
    ASSERT_TRUE(runUntil([&] { return m_game.over.fake.heldCount() == 1; }));
    const Fake::RequestId earlier = m_game.over.fake.heldRequests().front();
    // The held answer is spent on the first request, so this one is left for the second code.
    m_game.answer("GET", previewPath, preview("Current"));
    QSignalSpy previews(&m_form, &JoinFriendGroupForm::previewChanged);

    m_form.setCode(u"BBBBBBBB"_s);
    ASSERT_TRUE(runUntil([&] { return m_form.previewName() == u"Current"_s; }));
    EXPECT_TRUE(runUntil([&] { return m_game.over.fake.wasClosedByClient(earlier); }));
    // No preview was showing when the code changed, so the one signal is the arrival of Current.
    EXPECT_EQ(previews.count(), 1);
}

TEST_F(JoinFriendGroupFormTest, ClosingTheSheetStopsItsPreview)
{
    m_game.hold("GET", previewPath, preview("Earlier"));
    // On the heap, so that the test can destroy the sheet while its request is still held.
    auto sheet = std::make_unique<JoinFriendGroupForm>();
    sheet->setGroups(&m_groups);
    sheet->setCode(u"AAAAAAAA"_s);
    ASSERT_TRUE(runUntil([&] { return m_game.over.fake.heldCount() == 1; }));
    const Fake::RequestId asked = m_game.over.fake.heldRequests().front();

    sheet.reset();
    EXPECT_TRUE(runUntil([&] { return m_game.over.fake.wasClosedByClient(asked); }));
}

TEST_F(JoinFriendGroupFormTest, ACodeFromALinkIsTakenOverOnceAlsoWhileTheSheetIsOpen)
{
    m_groups.setJoinCode(u" k7q2mxab"_s);
    // The nine characters lose their leading space before the cut to eight; cutting first would
    // have dropped the final B.
    EXPECT_EQ(m_form.code(), u"K7Q2MXAB"_s);
    EXPECT_TRUE(m_groups.joinCode().isEmpty());

    JoinFriendGroupForm later;
    m_groups.setJoinCode(u"zzzzzzzz"_s);
    // The code was cleared when m_form took it, so a form that gets the groups later finds nothing
    // to take over.
    later.setGroups(&m_groups);
    // The open sheet took it; nothing is left for another.
    EXPECT_EQ(m_form.code(), u"ZZZZZZZZ"_s);
    EXPECT_TRUE(later.code().isEmpty());
}

TEST_F(JoinFriendGroupFormTest, ARefusedJoinShowsTheErrorAndKeepsTheCode)
{
    m_form.setCode(u"ABCDEFGH"_s);
    m_game.fail("POST", joinPath, 404);
    QSignalSpy joined(&m_form, &JoinFriendGroupForm::joined);
    m_form.join();
    // Checked without a wait in between: join() raises the working flag before it returns, and
    // canJoin() stays false meanwhile.
    EXPECT_TRUE(m_form.isWorking());
    EXPECT_FALSE(m_form.canJoin());
    ASSERT_TRUE(runUntil([&] { return !m_form.isWorking(); }));
    EXPECT_FALSE(m_form.failure().isEmpty());
    EXPECT_EQ(m_form.failure(), m_groups.errorText());
    EXPECT_EQ(m_form.code(), u"ABCDEFGH"_s);
    EXPECT_EQ(joined.count(), 0);

    // The scripted 404 is spent, so the same code now reaches the fixture's route and joins.
    m_form.join();
    ASSERT_TRUE(runUntil([&] { return joined.count() == 1; }));
    EXPECT_EQ(m_game.lastBody("POST", joinPath)["code"], "ABCDEFGH");
}

TEST(CreateFriendGroupFormTest, ANameIsCutAtFortyAndSentUntrimmedAndARefusalShowsWhy)
{
    GameServiceOverFake game;
    FriendGroupsViewModel groups(game.service);
    CreateFriendGroupForm form;
    form.setGroups(&groups);
    form.setName(u" \t "_s);
    EXPECT_FALSE(form.canCreate());
    form.setName(QString(41, u'x'));
    EXPECT_EQ(form.nameLength(), 40);

    form.setName(u" Uni crew "_s);
    ASSERT_TRUE(form.canCreate());
    game.fail("POST", "user/friend-groups/", 400);
    QSignalSpy created(&form, &CreateFriendGroupForm::created);
    form.create();
    ASSERT_TRUE(runUntil([&] { return !form.isWorking(); }));
    EXPECT_FALSE(form.failure().isEmpty());
    EXPECT_EQ(form.name(), u" Uni crew "_s);
    // The surrounding spaces are sent too: a blank name is refused, but a usable one is not
    // trimmed.
    EXPECT_EQ(game.lastBody("POST", "user/friend-groups/")["name"], " Uni crew ");

    form.create();
    ASSERT_TRUE(runUntil([&] { return created.count() == 1; }));
    EXPECT_TRUE(form.failure().isEmpty());
}

} // namespace FriendGroupFormsTests

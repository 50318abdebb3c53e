/*
 * Follows friend groups from the question of consent to a board of members, and on to inviting,
 * removing and leaving. The fixture joins a view model to a fake server, and the views under test
 * read that model, so a test either acts on the view or calls the model and waits for the view to
 * follow. Consent comes first: without it the section shows an invitation instead of groups.
 * Scripted answers must be in place before the load or click that asks for them.
 */
#include "Services/ClientOverFake.h"
#include "Services/GamificationService.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/Gamification/FriendGroupsViewModel.h"
#include "Views/ViewTest.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace Qt::StringLiterals;
using TestSupport::runTask;
using TestSupport::runUntil;

namespace FriendGroupsSectionViewTests {

constexpr auto consentPath = "user/friend-groups/consent/";
constexpr auto groupsPath = "user/friend-groups/";

class FriendGroupsSectionViewTest : public ViewTest
{
protected:
    void TearDown() override
    {
        // The items are dropped while m_groups, to which they hold a bare pointer, still exists;
        // the fixture's own members go before the view in its base.
        m_view.clear();
        ViewTest::TearDown();
    }

    QQuickItem *show(const QString &type, QSize size)
    {
        return m_view.load(type,
                           {{u"width"_s, size.width()},
                            {u"height"_s, size.height()},
                            {u"groups"_s, QVariant::fromValue(&m_groups)}},
                           size);
    }

    bool settledUntil(const std::function<bool()> &done)
    {
        // Answers arrive through the event loop, so each round lets the view settle before it asks
        // again.
        return runUntil([&] {
            m_view.settle();
            return done();
        });
    }

    // Takes the demo's consent answer and changes just the two flags, so the rest of the
    // disclosure stays as the demo has it. It repeats for every later load; an answer scripted
    // without Repeat::Always is used up by one request.
    void grantConsent()
    {
        auto consent = m_fake.fake.demo("user-friend-groups-consent.json");
        consent["granted"] = true;
        consent["answered"] = true;
        m_fake.fake.script("GET", consentPath, Fake::Answer::json(consent),
                           FakeService::Repeat::Always);
    }

    // Built in this order and destroyed in reverse: the view model uses the service, which uses
    // the fake's client.
    ClientOverFake m_fake;
    std::shared_ptr<GamificationService> m_service
            = std::make_shared<GamificationService>(m_fake.client());
    FriendGroupsViewModel m_groups {m_service};
};

TEST_F(FriendGroupsSectionViewTest,
       TheConsentSheetFillsInAgreesOnlyWhenTickedAndClosesAfterAnAnswer)
{
    QQuickItem *sheet = show(u"FriendGroupConsentSheet"_s, {460, 640});
    ASSERT_TRUE(sheet);
    EXPECT_TRUE(m_view.isShown(u"consent-disclosure-loading"_s));
    screenshotAll(u"FriendGroupConsentSheet-loading"_s);

    // The sheet was opened before anything was loaded, which is why it first showed its loading
    // state. This load brings the disclosure it then fills in.
    runTask(m_groups.load());
    ASSERT_TRUE(settledUntil([&] { return m_view.isShown(u"consent-disclosure-content"_s); }));
    EXPECT_EQ(m_view.text(u"consent-disclosure-title"_s), u"Compare progress with friends"_s);
    EXPECT_FALSE(m_view.find(u"consent-disclosure-agree"_s)->isEnabled());
    m_view.click(u"consent-disclosure-agreement"_s);
    m_view.settle();
    EXPECT_TRUE(m_view.find(u"consent-disclosure-agree"_s)->isEnabled());
    screenshotAll(u"FriendGroupConsentSheet"_s);

    // Declining with the tick still says no; a refusal closes the sheet all the same.
    m_fake.fake.script("POST", consentPath, Fake::Answer::json({{"detail", "down"}}, 500));
    // The sheet is known here only as a QQuickItem, so its signal is named by a string and looked
    // up at run time.
    QSignalSpy closing(sheet, SIGNAL(closeRequested()));
    m_view.click(u"consent-disclosure-decline"_s);
    ASSERT_TRUE(settledUntil([&] { return closing.count() == 1; }));
    // The agreement is still ticked at this point, yet the request must say granted: false. The
    // button decides the answer, not the tick.
    EXPECT_EQ(nlohmann::json::parse(m_fake.fake.requestsTo("POST", consentPath).back().body),
              (nlohmann::json {{"granted", false}}));
    // The sheet is closing, so the reason for the failure has to be kept in the view model.
    EXPECT_FALSE(m_groups.errorText().isEmpty());
}

TEST_F(FriendGroupsSectionViewTest, TheSectionShowsEachStateAndARefusalInEvery)
{
    const QSize size {520, 560};
    // A held answer keeps the request open until it is released, so the loading state lasts long
    // enough to be checked and pictured.
    m_fake.fake.script(
            "GET", consentPath,
            Fake::Answer {.body = m_fake.fake.demo("user-friend-groups-consent.json").dump(),
                          .held = true});
    ASSERT_TRUE(show(u"FriendGroupsSection"_s, size));
    ASSERT_TRUE(settledUntil([&] { return m_view.isShown(u"friend-groups-loading"_s); }));
    screenshotAll(u"FriendGroupsSection-loading"_s);
    const auto held = m_fake.heldRequest();
    ASSERT_TRUE(held);
    m_fake.fake.release(*held);
    ASSERT_TRUE(settledUntil([&] { return m_view.isShown(u"friend-groups-invitation"_s); }));
    screenshotAll(u"FriendGroupsSection-invitation"_s);

    // A refused consent leaves the invitation with the reason.
    m_fake.fake.script("POST", consentPath, Fake::Answer::json({{"detail", "down"}}, 500));
    // The model is called directly, without a click; the section must show the refusal wherever
    // the call came from.
    runTask(m_groups.setConsent(true));
    ASSERT_TRUE(settledUntil([&] { return m_view.isShown(u"friend-groups-invitation-error"_s); }));
    screenshotAll(u"FriendGroupsSection-invitation-refused"_s);

    grantConsent();
    // This empty list answers a single request. The next load finds no script for the path and
    // gets the demo's groups, so the same call to load() leads first to the empty state and then
    // to the board.
    m_fake.fake.script("GET", groupsPath,
                       Fake::Answer::json({{"groups", nlohmann::json::array()}, {"maxGroups", 5}}));
    runTask(m_groups.load());
    ASSERT_TRUE(settledUntil([&] { return m_view.isShown(u"friend-groups-empty"_s); }));
    screenshotAll(u"FriendGroupsSection-empty"_s);

    runTask(m_groups.load());
    ASSERT_TRUE(settledUntil([&] { return m_view.isShown(u"friend-groups-board"_s); }));
    EXPECT_TRUE(m_view.isShown(u"friend-groups-chips"_s));
    EXPECT_EQ(m_view.text(u"friend-groups-board-name"_s), u"Flatmates"_s);
    EXPECT_TRUE(m_view.isShown(u"friend-group-row-member-you"_s));
    screenshotAll(u"FriendGroupsSection-board"_s);

    // Choosing a chip fetches that one group, and only this path is made to fail. The list of
    // groups has already loaded.
    m_fake.fake.script("GET", "user/friend-groups/{id}/",
                       Fake::Answer::json({{"detail", "down"}}, 500));
    m_view.click(u"friend-groups-chip-group-work"_s);
    ASSERT_TRUE(settledUntil([&] { return m_view.isShown(u"friend-groups-error"_s); }));
    screenshotAll(u"FriendGroupsSection-error"_s);
}

TEST_F(FriendGroupsSectionViewTest, InvitingHandsTheInviteOverToBeSharedAndLeavingAsksFirst)
{
    // Consent and groups are loaded before the section is shown, so it has a board to act on.
    grantConsent();
    runTask(m_groups.load());
    QQuickItem *section = show(u"FriendGroupsSection"_s, {520, 560});
    ASSERT_TRUE(section);
    // The signal carries two strings; the first is the invite's code, which is compared below with
    // the one in the demo's answer.
    QSignalSpy shares(section, SIGNAL(inviteShareRequested(QString, QString)));
    ASSERT_TRUE(settledUntil([&] { return m_view.isShown(u"friend-groups-invite"_s); }));
    m_view.click(u"friend-groups-invite"_s);
    ASSERT_TRUE(settledUntil([&] { return shares.count() == 1; }));
    EXPECT_EQ(shares.at(0).at(0).toString(),
              QString::fromStdString(m_fake.fake.demo("user-friend-group-invite.json").at("code")));

    // Removing a member asks first, naming them; the user's own row offers nothing.
    m_view.click(u"friend-group-row-member-you"_s, Qt::RightButton);
    m_view.settle();
    EXPECT_FALSE(m_view.isShown(u"row-action-Remove"_s));
    // Escape dismisses whatever the right click opened, so that the next row's menu is the one
    // searched for the action.
    m_view.press(Qt::Key_Escape);
    m_view.click(u"friend-group-row-member-sam"_s, Qt::RightButton);
    ASSERT_TRUE(m_view.waitFor(u"row-action-Remove"_s));
    m_view.click(u"row-action-Remove"_s);
    ASSERT_TRUE(m_view.waitFor(u"friend-groups-remove-confirm-remove"_s));
    EXPECT_EQ(m_view.text(u"friend-groups-remove-confirm-title"_s), u"Remove Sam?"_s);
    m_view.click(u"friend-groups-remove-confirm-remove"_s);
    // One DELETE is expected in all, so a request sent already when the action was chosen, before
    // the confirmation, would make two.
    ASSERT_TRUE(settledUntil([&] {
        return m_fake.fake.requestCount("DELETE", "user/friend-groups/{id}/members/{m}/") == 1;
    }));

    // A leave asks first and then sends.
    m_view.click(u"friend-groups-leave"_s);
    ASSERT_TRUE(m_view.waitFor(u"friend-groups-leave-confirm-leave"_s));
    EXPECT_EQ(m_view.text(u"friend-groups-leave-confirm-title"_s), u"Leave Flatmates?"_s);
    screenshotAll(u"FriendGroupsSection-leave"_s);
    m_view.click(u"friend-groups-leave-confirm-leave"_s);
    ASSERT_TRUE(settledUntil([&] {
        return m_fake.fake.requestCount("POST", "user/friend-groups/{id}/leave/") == 1;
    }));
}

} // namespace FriendGroupsSectionViewTests

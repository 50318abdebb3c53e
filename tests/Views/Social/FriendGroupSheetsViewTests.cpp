/*
 * Shows the sheets for joining and creating a friend group, and the badge for a change of rank,
 * and checks their texts and states. The two sheets are loaded by type name with the fixture's
 * view model as their groups property; its requests go through the service to a fake server that
 * answers from demo data or from a script. The badge needs no model and takes its values as plain
 * properties.
 */
#include "Services/ClientOverFake.h"
#include "Services/GamificationService.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "ViewModels/Gamification/FriendGroupsViewModel.h"
#include "Views/ViewTest.h"

#include <QQuickItem>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <limits>

using namespace Qt::StringLiterals;
using TestSupport::runUntil;

namespace FriendGroupSheetsViewTests {

constexpr QSize sheetSize {420, 420};

class FriendGroupSheetsViewTest : public ViewTest
{
protected:
    void TearDown() override
    {
        // The loaded items hold a bare pointer to m_groups. Members of this class are destroyed
        // before those of its base, so the view has to let go of its items here.
        m_view.clear();
        ViewTest::TearDown();
    }

    QQuickItem *show(const QString &type)
    {
        return m_view.load(type,
                           {{u"width"_s, sheetSize.width()},
                            {u"height"_s, sheetSize.height()},
                            {u"groups"_s, QVariant::fromValue(&m_groups)}},
                           sheetSize);
    }

    bool settledUntil(const std::function<bool()> &done)
    {
        // The view settles before each check, so the condition sees the items after they have
        // caught up with the model.
        return runUntil([&] {
            m_view.settle();
            return done();
        });
    }

    // The order of these members matters: the service is built from the fake's client and the view
    // model from the service, and they are destroyed in reverse.
    ClientOverFake m_fake;
    std::shared_ptr<GamificationService> m_service
            = std::make_shared<GamificationService>(m_fake.client());
    FriendGroupsViewModel m_groups {m_service};
};

TEST_F(FriendGroupSheetsViewTest, TheJoinSheetShowsTheKeptCodeItsGroupAndARefusalInRed)
{
    ASSERT_TRUE(show(u"JoinFriendGroupSheet"_s));
    EXPECT_FALSE(m_view.isShown(u"join-friend-group-preview"_s));
    screenshotAll(u"JoinFriendGroupSheet-empty"_s);

    // The code that joins the demo's climbing group.
    m_view.type(u"join-friend-group-code"_s, u"climbers"_s);
    ASSERT_TRUE(settledUntil([&] { return m_view.isShown(u"join-friend-group-preview"_s); }));
    EXPECT_EQ(m_view.text(u"join-friend-group-preview-name"_s), u"Climbing crew"_s);
    screenshotAll(u"JoinFriendGroupSheet-preview"_s);

    // The refusal is scripted before the click that sends the join. The preview has already
    // loaded, so only the join itself fails.
    m_fake.fake.script("POST", "user/friend-groups/join/",
                       Fake::Answer::json({{"detail", "This invite has expired."}}, 410));
    m_view.click(u"join-friend-group-join"_s);
    ASSERT_TRUE(settledUntil([&] { return m_view.isShown(u"join-friend-group-failure"_s); }));
    screenshotAll(u"JoinFriendGroupSheet-refused"_s);
}

TEST_F(FriendGroupSheetsViewTest, TheCreateSheetCountsTheNameUpToItsLimit)
{
    ASSERT_TRUE(show(u"CreateFriendGroupSheet"_s));
    // One letter more than the limit is typed: of 41, the field keeps 40 and the count says so.
    m_view.type(u"create-friend-group-name"_s, QString(41, u'a'));
    m_view.settle();
    EXPECT_EQ(m_view.text(u"create-friend-group-count"_s), u"40 of 40"_s);
    screenshotAll(u"CreateFriendGroupSheet"_s);
}

TEST_F(FriendGroupSheetsViewTest, ARankChangeBadgeShowsOneFormWithItsMagnitude)
{
    const struct
    {
        bool known;
        // A negative change means moving down and is shown without its sign, so -3 reads as 3
        // places. The lowest qint64 is -2^63, whose magnitude 9223372036854775808 does not fit in
        // a qint64; a double holds it exactly, so the badge must not go through a signed 64-bit
        // negation.
        double delta;
        const char *shown;
        QString places;
        QString accessibleName;
    } cases[] = {
            {false, 0, "rank-delta-new", QString(), u"new to this group"_s},
            {true, 0, "rank-delta-unchanged", QString(), u"no change"_s},
            {true, -3, "rank-delta-moved", u"3"_s, u"down 3 places"_s},
            {true, double(std::numeric_limits<qint64>::min()), "rank-delta-moved",
             u"9223372036854775808"_s, u"down 9223372036854775808 places"_s},
    };
    for (const auto &testCase : cases) {
        SCOPED_TRACE(testCase.accessibleName.toStdString());
        QQuickItem *badge = m_view.load(
                u"RankDeltaBadge"_s, {{u"known"_s, testCase.known}, {u"delta"_s, testCase.delta}},
                QSize(60, 30));
        ASSERT_TRUE(badge);
        // The two other forms are checked as well, so a badge that showed two at once would fail.
        for (const char *form : {"rank-delta-new", "rank-delta-unchanged", "rank-delta-moved"}) {
            EXPECT_EQ(m_view.isShown(QString::fromLatin1(form)), qstrcmp(form, testCase.shown) == 0)
                    << form;
        }
        // A number of places goes with the moved form alone; the other rows leave it empty and
        // skip the check.
        if (!testCase.places.isEmpty()) {
            EXPECT_EQ(m_view.text(u"rank-delta-places"_s), testCase.places);
        }
        EXPECT_EQ(m_view.accessibleName(u"rank-delta"_s), testCase.accessibleName);
        m_view.clear();
    }
}

} // namespace FriendGroupSheetsViewTests

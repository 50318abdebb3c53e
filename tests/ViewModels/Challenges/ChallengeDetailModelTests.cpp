/*
 * Checks what a challenge's detail model shows and emits, for a challenge still on offer and for
 * one already joined. Two builders make the input, offered() for the first and joinedAt() for the
 * second, and the model is constructed from the result, with a stopped DayClock in the joined
 * case. Tests that build a joined challenge put the process in UTC first, so that day counts do
 * not shift with the machine's own zone.
 */
#include "ViewModels/Challenges/ChallengeDetailModel.h"

#include "TestSupport/QtPrinters.h"
#include "TestSupport/ScopedTimeZone.h"
#include "ViewModels/Components/DayClock.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTimeZone>

using namespace Qt::StringLiterals;

namespace ChallengeDetailModelTests {
namespace {

// The id, name and length of 30 days are the same for each caller. The first test reads the 30
// back through durationDays(), so the two must change together.
ChallengeDefinition offered(const char *type, qint64 coins = 2)
{
    ChallengeDefinition made;
    made.id = u"offered"_s;
    made.name = u"No takeaway week"_s;
    made.challengeType = QString::fromLatin1(type);
    made.durationDays = 30;
    made.coinReward = coins;
    return made;
}

// A null kind leaves progressKind unset instead of setting an empty text; the completed row of the
// tint table relies on that.
UserChallenge joinedAt(const char *status, const char *expiresAt, const char *kind = nullptr,
                       double fraction = 0)
{
    UserChallenge made;
    made.id = u"joined"_s;
    made.challengeType = u"spending"_s;
    made.challengeSlug = u"takeaway_cap"_s;
    made.status = QString::fromLatin1(status);
    made.expiresAt = QString::fromLatin1(expiresAt);
    if (kind)
        made.progressKind = QString::fromLatin1(kind);
    made.serverProgressFraction = fraction;
    return made;
}

// Noon in UTC, the zone the countdown's days are counted in here (ScopedTimeZone), with expiries at
// noon UTC: every date on its own day.
const QDateTime detailNow(QDate(2026, 3, 10), QTime(12, 0), QTimeZone::utc());

// The lambda holds its own copy of now, so the clock gives the same instant at each call and does
// not depend on the caller's variable.
std::shared_ptr<DayClock> stoppedAt(const QDateTime &now)
{
    return std::make_shared<DayClock>([now] { return now; });
}

TEST(ChallengeDetailModelTest, AJoinableChallengeIsExplainedByItsExactType)
{
    // The type is matched with its letter case. "Spending" with a capital counts as unknown and
    // takes the fallback text, but shares its symbol with "action", so the text has to be compared
    // as well to tell the two apart.
    const struct
    {
        const char *type;
        QString symbol;
        QString howStartsWith;
    } cases[] = {
            {"spending", u"cart"_s, u"We watch the spending"_s},
            {"streak", u"flame"_s, u"Open the app"_s},
            {"sync", u"arrow.triangle.2.circlepath"_s, u"Keep your bank"_s},
            {"budget", u"chart.pie"_s, u"Stay inside the budget"_s},
            {"trivia", u"questionmark.bubble"_s, u"Answer the question"_s},
            {"action", u"bolt.circle"_s, u"A one-off task"_s},
            {"Spending", u"bolt.circle"_s, u"Finish what the challenge asks"_s},
    };
    for (const auto &item : cases) {
        SCOPED_TRACE(item.type);
        const ChallengeDetailModel detail(offered(item.type));
        EXPECT_EQ(detail.icon(), item.symbol);
        EXPECT_TRUE(detail.howItWorks().startsWith(item.howStartsWith));
        EXPECT_TRUE(detail.canStart());
        EXPECT_FALSE(detail.hasProgress());
        EXPECT_EQ(detail.durationDays(), 30);
    }
}

TEST(ChallengeDetailModelTest, OneCoinIsSingular)
{
    EXPECT_EQ(ChallengeDetailModel(offered("budget", 1)).coinLabel(), u"coin"_s);
    EXPECT_EQ(ChallengeDetailModel(offered("budget", 0)).coinLabel(), u"coins"_s);
    EXPECT_EQ(ChallengeDetailModel(offered("budget", 2)).coinLabel(), u"coins"_s);
}

TEST(ChallengeDetailModelTest, TwoPressesStartOnceAndClose)
{
    const TestSupport::ScopedTimeZone utc("UTC");
    ChallengeDetailModel detail(offered("budget"));
    QSignalSpy enrolls(&detail, &ChallengeDetailModel::enrollRequested);
    QSignalSpy closes(&detail, &ChallengeDetailModel::closeRequested);
    // The first call emits both signals and leaves the model enrolling; the second adds nothing,
    // so both counts stay at 1.
    detail.start();
    detail.start();
    EXPECT_EQ(enrolls.count(), 1);
    EXPECT_EQ(closes.count(), 1);
    EXPECT_TRUE(detail.isEnrolling());

    // A joined challenge has nothing to start.
    ChallengeDetailModel joined(joinedAt("active", "2026-03-20T12:00:00Z"), stoppedAt(detailNow));
    QSignalSpy joinedEnrolls(&joined, &ChallengeDetailModel::enrollRequested);
    joined.start();
    EXPECT_EQ(joinedEnrolls.count(), 0);
    EXPECT_FALSE(joined.canStart());
    // The joined challenge carries no length of its own and -1 says so, where 0 would read as a
    // length of no days.
    EXPECT_EQ(joined.durationDays(), -1);
    EXPECT_TRUE(joined.hasProgress());
}

TEST(ChallengeDetailModelTest, TheCountdownIsUrgentForARunningChallengeEndingByTomorrow)
{
    const TestSupport::ScopedTimeZone utc("UTC");
    // With the clock at 10 March the first four rows have -1, 0, 1 and 2 days left, and urgency
    // ends between 1 and 2. An expiry already past is still urgent while the status is active; a
    // completed challenge or an unreadable date is not.
    const struct
    {
        const char *status;
        const char *expiresAt;
        bool urgent;
    } cases[] = {
            {"active", "2026-03-09T12:00:00Z", true},     {"active", "2026-03-10T12:00:00Z", true},
            {"active", "2026-03-11T12:00:00Z", true},     {"active", "2026-03-12T12:00:00Z", false},
            {"completed", "2026-03-11T12:00:00Z", false}, {"active", "not a date", false},
    };
    for (const auto &item : cases) {
        SCOPED_TRACE(std::string(item.status) + " " + item.expiresAt);
        const ChallengeDetailModel detail(joinedAt(item.status, item.expiresAt),
                                          stoppedAt(detailNow));
        EXPECT_EQ(detail.countdownUrgent(), item.urgent);
    }
}

TEST(ChallengeDetailModelTest, ACapWarnsAsItFillsAndOtherKindsTakeTheStatusTint)
{
    const TestSupport::ScopedTimeZone utc("UTC");
    using Tint = ChallengeCardTint::Value;
    // Both steps of a cap include their own figure: 0.49 is green, 0.5 already orange, 0.79 still
    // orange and 0.8 red. Survival at 0.9 keeps the soft accent, so the fraction alone does not
    // colour a bar. The chip follows the status: failing turns it red while the bar stays as it
    // was.
    const struct
    {
        const char *status;
        const char *kind;
        double fraction;
        Tint bar;
        Tint chip;
    } cases[] = {
            {"active", "cap", 0.49, Tint::Green, Tint::SoftAccent},
            {"active", "cap", 0.5, Tint::Orange, Tint::SoftAccent},
            {"active", "cap", 0.79, Tint::Orange, Tint::SoftAccent},
            {"active", "cap", 0.8, Tint::Red, Tint::SoftAccent},
            {"active", "survival", 0.9, Tint::SoftAccent, Tint::SoftAccent},
            {"failed", "survival", 0.9, Tint::SoftAccent, Tint::Red},
            {"completed", nullptr, 1, Tint::Accent, Tint::Accent},
    };
    for (const auto &item : cases) {
        SCOPED_TRACE(std::string(item.status) + " " + std::to_string(item.fraction));
        const ChallengeDetailModel detail(
                joinedAt(item.status, "2026-03-20T12:00:00Z", item.kind, item.fraction),
                stoppedAt(detailNow));
        EXPECT_EQ(detail.progressTint(), item.bar);
        EXPECT_EQ(detail.statusTint(), item.chip);
    }
}

} // namespace
} // namespace ChallengeDetailModelTests

/*
 * Checks the planner period values and the store that remembers one for each user. The store keeps
 * the raw value in preferences under a key ending in the user id, so separate store objects over
 * the same preferences see the same choices. Made without an argument it works on the standard
 * preferences, otherwise on those passed in.
 */
#include "Services/PlannerPeriodStore.h"

#include "Platform/UserDefaults.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/ScopedPreferences.h"

#include <QStringList>
#include <QVariant>

#include <gmock/gmock.h>

#include <memory>
#include <optional>
#include <ostream>

using namespace Qt::StringLiterals;
using ::testing::ElementsAre;

// GoogleTest finds this by argument-dependent lookup in the namespace of PlannerPeriod, so it has
// to stand outside the unnamed namespace below.
static void PrintTo(PlannerPeriod period, std::ostream *out)
{
    *out << period.rawValue().toStdString();
}

namespace {

// Each test gets standard preferences of its own.
class PlannerPeriodStoreTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_preferences.isValid()); }

private:
    TestSupport::ScopedPreferences m_preferences;
};

TEST(PlannerPeriodTest, casesAreInOrderAndOnlyTheirExactRawValuesReadBack)
{
    QStringList rawValues;
    for (const PlannerPeriod period : PlannerPeriod::allCases()) {
        rawValues.append(period.rawValue());
        EXPECT_EQ(PlannerPeriod::fromRawValue(period.rawValue()), period);
    }
    EXPECT_THAT(rawValues, ElementsAre(u"weekly"_s, u"fortnightly"_s, u"monthly"_s));

    // Matching is exact: another letter case, a trailing space or an unknown word gives none, not
    // the nearest period.
    for (const QString &text : {u"Monthly"_s, u"MONTHLY"_s, u"monthly "_s, u"daily"_s, QString()})
        EXPECT_EQ(PlannerPeriod::fromRawValue(text), std::nullopt) << text.toStdString();
}

TEST_F(PlannerPeriodStoreTest, remembersEachUsersChoiceApart)
{
    PlannerPeriodStore store;
    EXPECT_EQ(store.rememberedPeriod(u"42"_s), std::nullopt);

    store.rememberPeriod(PlannerPeriod::weekly, u"42"_s);
    store.rememberPeriod(PlannerPeriod::fortnightly, u"7"_s);
    store.rememberPeriod(PlannerPeriod::monthly, u"42"_s);

    EXPECT_EQ(store.rememberedPeriod(u"42"_s), PlannerPeriod::monthly);
    EXPECT_EQ(store.rememberedPeriod(u"7"_s), PlannerPeriod::fortnightly);
    // Pins the key and the stored text; a change to either would lose choices already saved.
    EXPECT_EQ(UserDefaults::standard()->string(u"plannerPeriod.42"_s), u"monthly"_s);
}

TEST_F(PlannerPeriodStoreTest, aStoredValueThatIsNotARawValueGivesNone)
{
    // The stored value must be text as well as a known raw value: the last one has the right
    // letters but is a byte array.
    const QVariant values[] = {QVariant(u"Monthly"_s), QVariant(u"fortnight"_s), QVariant(u""_s),
                               QVariant(2), QVariant("monthly"_ba)};
    const PlannerPeriodStore store;
    for (const QVariant &value : values) {
        SCOPED_TRACE(value.toString().toStdString());
        UserDefaults::standard()->set(u"plannerPeriod.42"_s, value);
        EXPECT_EQ(store.rememberedPeriod(u"42"_s), std::nullopt);
    }
}

TEST_F(PlannerPeriodStoreTest, usesThePreferencesItWasMadeWith)
{
    const std::unique_ptr<UserDefaults> suite = UserDefaults::open(u"planner-suite"_s);
    ASSERT_TRUE(suite);
    // The store gets a bare pointer while suite keeps the ownership; declared first, suite is
    // destroyed after the store.
    PlannerPeriodStore store(suite.get());

    store.rememberPeriod(PlannerPeriod::weekly, u"42"_s);

    EXPECT_EQ(suite->string(u"plannerPeriod.42"_s), u"weekly"_s);
    EXPECT_FALSE(UserDefaults::standard()->contains(u"plannerPeriod.42"_s));
}

TEST_F(PlannerPeriodStoreTest, signOutForgetsEveryUsersChoiceInTheStandardPreferencesOnly)
{
    UserDefaults *standard = UserDefaults::standard();
    PlannerPeriodStore(standard).rememberPeriod(PlannerPeriod::weekly, u"42"_s);
    PlannerPeriodStore(standard).rememberPeriod(PlannerPeriod::monthly, u"7"_s);
    // These come close to the cleared keys but must stay: no dot and user id, a capital P, the
    // prefix in the middle, and an unrelated key. Clearing has to match the start of the key, dot
    // and letter case included.
    const QStringList keptKeys = {u"plannerPeriod"_s, u"PlannerPeriod.42"_s,
                                  u"old.plannerPeriod.42"_s, u"appLanguage"_s};
    for (const QString &key : keptKeys)
        standard->set(key, u"weekly"_s);
    const std::unique_ptr<UserDefaults> suite = UserDefaults::open(u"planner-suite"_s);
    ASSERT_TRUE(suite);
    // The same user and key in other preferences show whether clearing reaches beyond the standard
    // ones.
    PlannerPeriodStore(suite.get()).rememberPeriod(PlannerPeriod::fortnightly, u"42"_s);

    PlannerPeriodStore::clearForSignOut();

    EXPECT_FALSE(standard->contains(u"plannerPeriod.42"_s));
    EXPECT_FALSE(standard->contains(u"plannerPeriod.7"_s));
    for (const QString &key : keptKeys)
        EXPECT_TRUE(standard->contains(key)) << key.toStdString();
    EXPECT_EQ(PlannerPeriodStore(suite.get()).rememberedPeriod(u"42"_s),
              PlannerPeriod::fortnightly);
}

} // namespace

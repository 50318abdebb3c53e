/*
 * Checks how a goal plan from the service becomes the rows, symbol, colour and account request of
 * the plan card. Most tests call the model's static functions directly with a plan and a locale,
 * while the last one feeds a live card several plans in turn and watches its row model. The common
 * rule is that text which does not read costs only its own row, and that codes and statuses count
 * only when they match exactly.
 */
#include "ViewModels/Goals/GoalPlanCardModel.h"

#include "Shared/Palette.h"
#include "TestSupport/OfflineClient.h"
#include "TestSupport/QtPrinters.h"

#include <QAbstractItemModelTester>
#include <QLocale>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace GoalPlanCardModelTests {

// Locales are passed in explicitly, so the expected texts do not depend on the settings of the
// machine.
const QLocale planEnglish {QLocale::English, QLocale::UnitedStates};
const QLocale planSpanish {QLocale::Spanish, QLocale::Spain};

// Every optional part is filled with text that reads, so this plan gives all six rows. Tests take
// a copy and spoil single fields, and some reach through the optionals without checking them, so a
// field emptied here would break those cases.
GoalPlan fullPlan()
{
    GoalPlan plan;
    plan.status = u"realistic"_s;
    plan.reasonCode = u"ok"_s;
    plan.message = u"On track."_s;
    plan.required
            = GoalPlanRequired {.perWeek = u"25.00"_s,
                                .perMonth = u"100.00"_s,
                                .perPayPeriod = GoalPlanPayPeriod {u"50.00"_s, u"fortnightly"_s}};
    plan.suggestedDate = u"2026-03-05"_s;
    plan.earliestRealisticDate = u"2026-01-20"_s;
    plan.shortfallPerMonth = u"0"_s;
    return plan;
}

// Joins id and value per row, so one list comparison covers which rows exist, their order and
// their formatting.
QStringList planRowTexts(const GoalPlan &plan, const QLocale &locale = planEnglish)
{
    QStringList texts;
    for (const auto &row : GoalPlanCardModel::rows(plan, u"USD"_s, std::nullopt, locale))
        texts << row.id + u": "_s + row.value;
    return texts;
}

// Each case starts from the full plan and names the rows that must remain. A row goes when its own
// text is missing or unreadable, and its neighbours stay. Zero is a value, not a gap: a shortfall
// of "0" is shown as $0.00.
TEST(GoalPlanCardRows, EachRowIsLeftOutAloneWhenItsTextDoesNotRead)
{
    const struct
    {
        const char *label;
        std::function<void(GoalPlan &)> change;
        QStringList rows;
    } cases[] = {
            {"all rows",
             [](GoalPlan &) {},
             {u"Each month: $100.00"_s, u"Each week: $25.00"_s, u"Each pay: $50.00 a fortnight"_s,
              u"Suggested date: Mar 5, 2026"_s, u"Earliest realistic date: Jan 20, 2026"_s,
              u"Short each month: $0.00"_s}},
            {"no required",
             [](GoalPlan &plan) { plan.required.reset(); },
             {u"Suggested date: Mar 5, 2026"_s, u"Earliest realistic date: Jan 20, 2026"_s,
              u"Short each month: $0.00"_s}},
            {"month in letters, week with a leading space",
             [](GoalPlan &plan) {
                 // The amounts are read strictly: " 25" is refused for its leading space alone.
                 // The pay row stays, although it comes from the same required block.
                 plan.required->perMonth = u"lots"_s;
                 plan.required->perWeek = u" 25"_s;
             },
             {u"Each pay: $50.00 a fortnight"_s, u"Suggested date: Mar 5, 2026"_s,
              u"Earliest realistic date: Jan 20, 2026"_s, u"Short each month: $0.00"_s}},
            {"yearly pay, unreadable dates, negative shortfall",
             [](GoalPlan &plan) {
                 // The amount still reads here, but a cycle the card has no wording for removes
                 // the whole row.
                 plan.required->perPayPeriod->cycle = u"yearly"_s;
                 plan.suggestedDate = u"next week"_s;
                 plan.earliestRealisticDate.reset();
                 // A negative amount is not treated as unreadable: "-12.5" is padded to cents and
                 // shown as -$12.50.
                 plan.shortfallPerMonth = u"-12.5"_s;
             },
             {u"Each month: $100.00"_s, u"Each week: $25.00"_s, u"Short each month: -$12.50"_s}},
            {"pay amount not a number, weekly",
             [](GoalPlan &plan) {
                 // The reverse of the yearly case: the cycle changes to weekly while the amount is
                 // no number, and the row is dropped as well.
                 plan.required->perPayPeriod = GoalPlanPayPeriod {u"x"_s, u"weekly"_s};
                 plan.suggestedDate.reset();
                 plan.earliestRealisticDate.reset();
                 plan.shortfallPerMonth.reset();
             },
             {u"Each month: $100.00"_s, u"Each week: $25.00"_s}},
            {"nothing reads",
             [](GoalPlan &plan) {
                 plan.required.reset();
                 plan.suggestedDate.reset();
                 plan.earliestRealisticDate.reset();
                 // An empty string counts as unreadable, with the same result as an absent value.
                 plan.shortfallPerMonth = u""_s;
             },
             {}},
    };
    for (const auto &test : cases) {
        auto plan = fullPlan();
        test.change(plan);
        EXPECT_EQ(planRowTexts(plan), test.rows) << test.label;
    }
}

// The input is an ISO date whatever the language; only the output follows the locale. Text that is
// no ISO date and a missing value both give nullopt, which is what lets the rows leave them out.
TEST(GoalPlanCardRows, DatesFollowTheLocaleOfTheChosenLanguage)
{
    EXPECT_EQ(GoalPlanCardModel::formatDate(u"2026-03-05"_s, planEnglish), u"Mar 5, 2026"_s);
    EXPECT_EQ(GoalPlanCardModel::formatDate(u"2026-03-05"_s, planSpanish), u"5 mar 2026"_s);
    EXPECT_EQ(GoalPlanCardModel::formatDate(u"5 March"_s, planEnglish), std::nullopt);
    EXPECT_EQ(GoalPlanCardModel::formatDate(std::nullopt, planEnglish), std::nullopt);
}

// "Realistic" with a capital letter gets the neutral tone and the calendar symbol, the same as
// needs_info. A status the table does not know therefore never looks like good or bad news.
TEST(GoalPlanCardStatus, TheTableIsMatchedExactly)
{
    const struct
    {
        QString status;
        QString symbol;
        GoalPlanCardModel::Tone tone;
    } cases[] = {
            {u"realistic"_s, u"checkmark.circle.fill"_s, GoalPlanCardModel::Tone::Good},
            {u"reached"_s, u"flag.checkered"_s, GoalPlanCardModel::Tone::Good},
            {u"tight"_s, u"exclamationmark.circle.fill"_s, GoalPlanCardModel::Tone::Tight},
            {u"not_realistic"_s, u"xmark.circle.fill"_s, GoalPlanCardModel::Tone::Bad},
            {u"needs_info"_s, u"calendar.badge.clock"_s, GoalPlanCardModel::Tone::Neutral},
            {u"Realistic"_s, u"calendar.badge.clock"_s, GoalPlanCardModel::Tone::Neutral},
    };
    for (const auto &test : cases) {
        EXPECT_EQ(GoalPlanCardModel::statusSymbol(test.status), test.symbol);
        EXPECT_EQ(GoalPlanCardModel::tone(test.status), test.tone);
    }
    // A fixed scheme is used so that the tint is compared with colours of the same palette object.
    const Palette &palette = Palette::forScheme(Palette::ColorScheme::light);
    EXPECT_EQ(GoalPlanCardModel::tint(GoalPlanCardModel::Tone::Good, palette), palette.brand);
    EXPECT_EQ(GoalPlanCardModel::tint(GoalPlanCardModel::Tone::Neutral, palette),
              palette.secondaryText);
}

// The upper-case code leaves needsAccount() false, and the plan still shows its six rows. Only the
// exact lower-case code turns the request on.
TEST(GoalPlanCardModelTest, OnlyAnExactNoAccountCodeAsksForAnAccount)
{
    TestSupport::OfflineClient offline;
    GoalPlanCardModel card;
    // Attached before the first plan is set, so the tester sees the rows being filled, replaced
    // and cleared, and aborts if the model's signals do not match its contents.
    QAbstractItemModelTester tester(card.rows(),
                                    QAbstractItemModelTester::FailureReportingMode::Fatal);
    auto plan = fullPlan();
    plan.reasonCode = u"NO_ACCOUNT"_s;
    card.setPlan(plan, u"AUD"_s);
    EXPECT_FALSE(card.needsAccount());
    EXPECT_EQ(card.rows()->count(), 6);
    plan.reasonCode = u"no_account"_s;
    plan.status = u"needs_info"_s;
    card.setPlan(plan, u"AUD"_s);
    EXPECT_TRUE(card.needsAccount());
    EXPECT_EQ(card.statusLabel(), u"Needs more info"_s);
    // Passing no plan has to undo the earlier one completely: the card reports that it has none
    // and the rows are emptied, not left over from the last plan.
    card.setPlan(std::nullopt, std::nullopt);
    EXPECT_FALSE(card.hasPlan());
    EXPECT_EQ(card.rows()->count(), 0);
}

} // namespace GoalPlanCardModelTests

/*
 * Checks a budget's alert settings, which are a list of percentages and a flag for the pace alert.
 * Settings are built from a budget or from a plain list, edited by typed points and removals,
 * worded in English or Spanish, and compared with the defaults to find what has to be sent. The
 * fixture stores English before each test because the summaries follow the user's language. The
 * table tests give each row its own settings, so an edit in one row cannot reach the next.
 */
#include "Models/BudgetAlertSettings.h"
#include "Models/CategoryBudget.h"

#include "Shared/LanguageTest.h"

#include <QList>
#include <QSet>
#include <QString>

#include <gtest/gtest.h>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

using PointFailure = BudgetAlertSettings::PointFailure;
using Points = QList<qint64>;

// Builds a budget in which only the alert members vary. An alertPoints of std::nullopt means
// nothing is stored and the defaults apply, whereas an empty list is a stored choice of no points
// at all.
CategoryBudget budgetWith(std::optional<Points> alertPoints, std::optional<bool> paceAlert)
{
    return {.id = u"budget-1"_s,
            .category = u"groceries"_s,
            .amount = u"600.00"_s,
            .periodType = u"monthly"_s,
            .isActive = true,
            .alertPoints = std::move(alertPoints),
            .paceAlert = paceAlert};
}

class BudgetAlertSettingsTest : public LanguageTest
{
protected:
    void SetUp() override
    {
        // English is stored after the base class has set up, so nothing done there can replace the
        // choice.
        LanguageTest::SetUp();
        storeChoice(u"en"_s);
    }
};

TEST_F(BudgetAlertSettingsTest, ABudgetsSettingsAreItsOwnSortedOrTheDefaults)
{
    // Each member falls back on its own default: in the third row the points are stored but the
    // pace flag is not, and the flag comes out true. Stored points are sorted and stripped of
    // duplicates, yet not held to the limits for typed ones, so 150, 0, 5, 10, 20, 30 stays six
    // points with 0 and 150 among them. A point of 100 is worded as "over budget" in the summary.
    const struct
    {
        const char *name;
        CategoryBudget budget;
        Points points;
        bool paceAlert;
        QString summary;
    } cases[] = {
            {"nothing stored",
             budgetWith(std::nullopt, std::nullopt),
             {80, 100},
             true,
             u"Alerts: 80%, over budget, pace"_s},
            {"everything off", budgetWith(Points {}, false), {}, false, u"Alerts off"_s},
            {"duplicates and disorder",
             budgetWith(Points {100, 80, 100}, std::nullopt),
             {80, 100},
             true,
             u"Alerts: 80%, over budget, pace"_s},
            {"out of range and more than four, as sent",
             budgetWith(Points {150, 0, 5, 10, 20, 30}, false),
             {0, 5, 10, 20, 30, 150},
             false,
             u"Alerts: 0%, 5%, 10%, 20%, 30%, 150%"_s},
            {"only over budget",
             budgetWith(Points {100}, false),
             {100},
             false,
             u"Alerts: over budget"_s},
            {"only the pace alert", budgetWith(Points {}, true), {}, true, u"Alerts: pace"_s},
    };
    for (const auto &[name, budget, points, paceAlert, summary] : cases) {
        SCOPED_TRACE(name);
        const BudgetAlertSettings settings(budget);
        EXPECT_EQ(settings.points(), points);
        EXPECT_EQ(settings.paceAlert(), paceAlert);
        EXPECT_EQ(settings.summary(), summary);
    }
    // The points are given here as 100, 80, and still the two are equal: the order in which points
    // are passed does not count.
    EXPECT_EQ(BudgetAlertSettings::defaults(), BudgetAlertSettings(Points {100, 80}, true));
}

TEST_F(BudgetAlertSettingsTest, ATypedPointIsCheckedInOrderAndARefusalChangesNothing)
{
    const Points twoSet {80, 100};
    const Points fourSet {10, 20, 80, 100};
    // The checks run in a fixed order: is it a number, is it from 1 to 100, is it already set, is
    // there room for it. With four points set, "500" is therefore out of range and "80" is already
    // added; only "50" gets as far as tooMany. Spaces around the number are dropped, tabs and
    // Unicode spaces included, but a line break is not. 9223372036854775808 is one more than a
    // qint64 can hold and so is no number, while -9223372036854775808 just fits and fails on its
    // range.
    const struct
    {
        const char *name;
        Points before;
        QString typed;
        // What addPoint returns: std::nullopt means the point was accepted.
        std::optional<PointFailure> failure;
        Points after;
    } cases[] = {
            {"spaces around", twoSet, u"  50 "_s, std::nullopt, {50, 80, 100}},
            {"a plus sign", twoSet, u"+5"_s, std::nullopt, {5, 80, 100}},
            {"a tab and Unicode spaces around",
             twoSet,
             u"\t\u00a07\u3000\u2009"_s,
             std::nullopt,
             {7, 80, 100}},
            {"leading zeros", twoSet, u"007"_s, std::nullopt, {7, 80, 100}},
            {"the fourth point",
             Points {10, 20, 100},
             u"100"_s,
             PointFailure::alreadyAdded,
             {10, 20, 100}},
            {"a percent sign", twoSet, u"50%"_s, PointFailure::notANumber, twoSet},
            {"a decimal", twoSet, u"5.0"_s, PointFailure::notANumber, twoSet},
            {"a word", twoSet, u"fifty"_s, PointFailure::notANumber, twoSet},
            {"a lone minus sign", twoSet, u"-"_s, PointFailure::notANumber, twoSet},
            {"nothing", twoSet, u""_s, PointFailure::notANumber, twoSet},
            {"spaces only", twoSet, u"   "_s, PointFailure::notANumber, twoSet},
            {"an inner space", twoSet, u"5 0"_s, PointFailure::notANumber, twoSet},
            {"two signs", twoSet, u"+-5"_s, PointFailure::notANumber, twoSet},
            {"a line break after it", twoSet, u"50\n"_s, PointFailure::notANumber, twoSet},
            {"digits of another script", twoSet, u"\u0665\u0660"_s, PointFailure::notANumber,
             twoSet},
            {"beyond 64 bits", twoSet, u"9223372036854775808"_s, PointFailure::notANumber, twoSet},
            {"zero", twoSet, u"0"_s, PointFailure::outOfRange, twoSet},
            {"above a hundred", twoSet, u"101"_s, PointFailure::outOfRange, twoSet},
            {"negative", twoSet, u"-3"_s, PointFailure::outOfRange, twoSet},
            {"the lowest 64-bit number", twoSet, u"-9223372036854775808"_s,
             PointFailure::outOfRange, twoSet},
            {"a point already set", twoSet, u"80"_s, PointFailure::alreadyAdded, twoSet},
            {"a point already set among four", fourSet, u"80"_s, PointFailure::alreadyAdded,
             fourSet},
            {"a fifth point", fourSet, u"50"_s, PointFailure::tooMany, fourSet},
            {"a fifth point out of range", fourSet, u"500"_s, PointFailure::outOfRange, fourSet},
    };
    for (const auto &[name, before, typed, failure, after] : cases) {
        SCOPED_TRACE(name);
        BudgetAlertSettings settings(before, false);
        EXPECT_EQ(settings.addPoint(typed), failure);
        // Comparing whole settings shows that an accepted point went in, that a refused one left
        // the points alone, and that neither touched the pace flag.
        EXPECT_EQ(settings, BudgetAlertSettings(after, false));
    }
}

TEST_F(BudgetAlertSettingsTest, TextsInEitherLanguage)
{
    // Spanish puts a no-break space before the percent sign and "y" before the last item, where
    // English uses commas only. The label of 100 starts with a capital on its own and with a small
    // letter inside a summary. pointLabel does no range check, so -3 is worded like any other
    // percentage.
    const struct
    {
        const char *name;
        // A function and not a finished text, because the wording depends on the language stored
        // at the moment of the call. A QString filled in here would be fixed in the fixture's
        // English before the loop switches to Spanish.
        QString (*text)();
        QString english;
        QString spanish;
    } cases[] = {
            {"the default summary", [] { return BudgetAlertSettings::defaults().summary(); },
             u"Alerts: 80%, over budget, pace"_s,
             u"Alertas: 80\u00a0%, presupuesto superado y ritmo"_s},
            {"two items", [] { return BudgetAlertSettings(Points {25}, true).summary(); },
             u"Alerts: 25%, pace"_s, u"Alertas: 25\u00a0% y ritmo"_s},
            {"everything off", [] { return BudgetAlertSettings(Points {}, false).summary(); },
             u"Alerts off"_s, u"Alertas desactivadas"_s},
            {"the label of 100", [] { return BudgetAlertSettings::pointLabel(100); },
             u"Over budget"_s, u"Presupuesto superado"_s},
            {"the label of 25", [] { return BudgetAlertSettings::pointLabel(25); }, u"25%"_s,
             u"25\u00a0%"_s},
            {"the label of -3", [] { return BudgetAlertSettings::pointLabel(-3); }, u"-3%"_s,
             u"-3\u00a0%"_s},
            {"the spoken 100", [] { return BudgetAlertSettings::pointAccessibilityLabel(100); },
             u"Over budget"_s, u"Presupuesto superado"_s},
            {"the spoken 25", [] { return BudgetAlertSettings::pointAccessibilityLabel(25); },
             u"25 percent"_s, u"25 por ciento"_s},
            {"not a number", [] { return PointFailure(PointFailure::notANumber).message(); },
             u"Enter a whole number."_s, u"Escribe un número entero."_s},
            {"out of range", [] { return PointFailure(PointFailure::outOfRange).message(); },
             u"Choose a number from 1 to 100."_s, u"Elige un número del 1 al 100."_s},
            {"already added", [] { return PointFailure(PointFailure::alreadyAdded).message(); },
             u"That alert is already set."_s, u"Esa alerta ya está configurada."_s},
            {"too many", [] { return PointFailure(PointFailure::tooMany).message(); },
             u"You can set up to 4 alerts."_s, u"Puedes configurar hasta 4 alertas."_s},
    };
    for (const auto &[name, text, english, spanish] : cases) {
        SCOPED_TRACE(name);
        storeChoice(u"en"_s);
        EXPECT_EQ(text(), english);
        storeChoice(u"es"_s);
        EXPECT_EQ(text(), spanish);
    }
}

TEST_F(BudgetAlertSettingsTest, RemovingAPointLeavesTheRest)
{
    BudgetAlertSettings settings = BudgetAlertSettings::defaults();
    settings.removePoint(80);
    EXPECT_EQ(settings.points(), Points {100});
    // 42 is not among the points, so removing it changes nothing.
    settings.removePoint(42);
    EXPECT_EQ(settings.points(), Points {100});
    settings.removePoint(100);
    // Not compared with an empty list: Qt 6.4 compares an emptied list's storage with an empty
    // list's null one through memcmp, which the undefined-behaviour sanitizer refuses.
    EXPECT_TRUE(settings.points().isEmpty());
    // With the points gone, the pace alert is the last thing that keeps the summary from reading
    // "Alerts off".
    settings.setPaceAlert(false);
    EXPECT_EQ(settings.summary(), u"Alerts off"_s);
}

TEST_F(BudgetAlertSettingsTest, EqualSettingsHashAlikeAndAChangeSendsOnlyWhatDiffers)
{
    const BudgetAlertSettings defaults = BudgetAlertSettings::defaults();
    const BudgetAlertSettings sameAsDefaults(Points {100, 80, 80}, true);
    const BudgetAlertSettings paceOff(Points {80, 100}, false);
    const BudgetAlertSettings fewerPoints(Points {100}, true);
    const BudgetAlertSettings noPoints(Points {}, false);
    EXPECT_EQ(qHash(sameAsDefaults), qHash(defaults));
    // Four settings go in and three remain, because sameAsDefaults equals defaults once its order
    // and its second 80 are evened out. A hash set finds such a pair reliably only if equal values
    // hash alike, which the line above checks.
    EXPECT_EQ(QSet<BudgetAlertSettings>({defaults, sameAsDefaults, paceOff, fewerPoints}).size(),
              3);

    // A member left unset in the changes means it did not change. Switching every point off is a
    // change, so it is sent as an empty list and must not be confused with an unset one.
    const struct
    {
        const char *name;
        BudgetAlertSettings edited;
        BudgetAlertChanges changes;
    } cases[] = {
            {"nothing changed", sameAsDefaults, {}},
            {"the pace alert", paceOff, {.paceAlert = false}},
            {"the points", fewerPoints, {.alertPoints = Points {100}}},
            {"every point off and the pace alert",
             noPoints,
             {.alertPoints = Points {}, .paceAlert = false}},
    };
    for (const auto &[name, edited, changes] : cases) {
        SCOPED_TRACE(name);
        // The edited settings are asked and the original is passed in, so the values in the result
        // are those of the edited side: against a default pace alert of true, paceOff gives false.
        EXPECT_EQ(edited.changesFrom(defaults), changes);
    }
}

} // namespace

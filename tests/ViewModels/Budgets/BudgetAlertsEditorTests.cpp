/*
 * Checks how a budget's alerts are edited: the text being typed, the chips model, the refusal
 * message, the settings and the one-line summary. Each test builds its own editor from given
 * settings, changes it through the calls a user's action would make, and reads the outcome back,
 * so no state passes from one test to the next.
 */
#include "ViewModels/Budgets/BudgetAlertsEditor.h"

#include "TestSupport/QtPrinters.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Reads the points through the model's "point" role in row order, so a test can tell the chips
// apart from settings() and catch one being updated without the other.
QList<qint64> alertsEditorChipPoints(BudgetAlertsEditor &editor)
{
    QList<qint64> points;
    for (int row = 0; row < editor.chips()->count(); ++row)
        points << editor.chips()->get(row).value(u"point"_s).toLongLong();
    return points;
}

} // namespace

// The rule counts points and looks for text, but does not ask for a number: "abc" enables adding,
// and a number out of range is refused only by add().
TEST(BudgetAlertsEditorTest, AddEnablesOnlyUnderFourPointsWithTextBesidesBlanks)
{
    const struct
    {
        const char *name;
        QList<qint64> points;
        // A no-break space counts as blank while a line break counts as text, so
        // QString::trimmed(), which strips both, would break the "\n" case.
        QString typed;
        bool canAdd;
    } cases[] = {
            {"an empty field", {80}, u""_s, false},
            {"spaces and tabs only", {80}, u" \t "_s, false},
            {"a no-break space only", {80}, u"\u00a0"_s, false},
            {"a line break is text", {80}, u"\n"_s, true},
            {"a word", {80}, u"abc"_s, true},
            {"a number with blanks", {80}, u" 90 "_s, true},
            {"four points already", {25, 50, 80, 100}, u"90"_s, false},
            {"more than four from the service", {10, 25, 50, 80, 100}, u"90"_s, false},
            {"no points", {}, u"5"_s, true},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        BudgetAlertsEditor editor(BudgetAlertSettings(test.points, true));
        editor.setNewPoint(test.typed);
        EXPECT_EQ(editor.canAdd(), test.canAdd);
    }
}

TEST(BudgetAlertsEditorTest, ARefusalKeepsTheTextUntilAnAddOrARemovalClearsIt)
{
    BudgetAlertsEditor editor(BudgetAlertSettings::defaults());
    QAbstractItemModelTester tester(editor.chips());
    QSignalSpy settingsChanges(&editor, &BudgetAlertsEditor::settingsChanged);

    // 101 lies just past the upper bound, so add() must leave the text in place for correction and
    // announce no change.
    editor.setNewPoint(u"101"_s);
    editor.add();
    EXPECT_EQ(editor.failureMessage(), u"Choose a number from 1 to 100."_s);
    EXPECT_EQ(editor.newPoint(), u"101"_s);
    EXPECT_EQ(settingsChanges.count(), 0);

    // Typing alone leaves the message.
    editor.setNewPoint(u"90"_s);
    EXPECT_FALSE(editor.failureMessage().isEmpty());
    editor.add();
    EXPECT_TRUE(editor.failureMessage().isEmpty());
    EXPECT_TRUE(editor.newPoint().isEmpty());
    // 90 was added last yet stands between the default 80 and 100: points are kept in ascending
    // order, not in order of entry.
    EXPECT_EQ(alertsEditorChipPoints(editor), (QList<qint64> {80, 90, 100}));
    EXPECT_EQ(editor.settings().points(), (QList<qint64> {80, 90, 100}));
    EXPECT_EQ(settingsChanges.count(), 1);

    editor.setNewPoint(u"80"_s);
    editor.add();
    EXPECT_EQ(editor.failureMessage(), u"That alert is already set."_s);
    // A removal drops the message about the duplicate 80 but not the typed 80 itself.
    editor.remove(100);
    EXPECT_TRUE(editor.failureMessage().isEmpty());
    EXPECT_EQ(editor.newPoint(), u"80"_s);
    EXPECT_EQ(alertsEditorChipPoints(editor), (QList<qint64> {80, 90}));
}

// The point 100 is worded "over budget" instead of as a percentage, in its chip and in the
// summary. The pace alert has no chip, so with both chips gone the summary still names it, and
// "Alerts off" needs it switched off too.
TEST(BudgetAlertsEditorTest, ChipsNameTheirPointsAndTheSummaryFollowsEveryChange)
{
    BudgetAlertsEditor editor(BudgetAlertSettings({80, 100}, true));
    EXPECT_EQ(editor.chips()->get(1).value(u"label"_s), u"Over budget"_s);
    EXPECT_EQ(editor.chips()->get(1).value(u"spokenLabel"_s), u"Over budget alert"_s);
    EXPECT_EQ(editor.chips()->get(0).value(u"spokenLabel"_s), u"80 percent alert"_s);
    EXPECT_EQ(editor.summary(), u"Alerts: 80%, over budget, pace"_s);

    editor.remove(80);
    editor.remove(100);
    EXPECT_EQ(editor.chips()->count(), 0);
    EXPECT_EQ(editor.summary(), u"Alerts: pace"_s);
    editor.setPaceAlert(false);
    EXPECT_EQ(editor.summary(), u"Alerts off"_s);
}

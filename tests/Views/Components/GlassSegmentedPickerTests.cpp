/*
 * Checks the segmented picker as its owner, a keyboard user and a screen reader meet it, and that
 * a GlassSurface leaves the element around it unchanged. The picker only reports a choice through
 * onChosen, and what it shows as checked comes from the `selection` its owner binds. The shared
 * scene therefore just records what was asked, leaving the test to play the owner, while the
 * keyboard test has a scene whose owner accepts each choice at once. Segments are found by the
 * picker's identifier, a hyphen and the option's key, such as "period-picker-year".
 */
#include "Views/ViewTest.h"

#include <QAccessible>
#include <QQuickItem>
#include <QTest>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace {

// A period switch whose owner keeps the value, as a screen's model would.
const QByteArray periodSwitch = R"(
    import QtQuick
    import Pelfin
    Rectangle {
        property string period: "month"
        property var asked: []
        property string identifier: "period-picker"
        property Item picker: picker
        color: Theme.palette.surface
        GlassSegmentedPicker {
            id: picker
            x: 20; y: 20
            label: "Period"
            identifier: parent.identifier
            options: ListModel {
                ListElement { key: "week"; title: "Week" }
                ListElement { key: "month"; title: "Month" }
                ListElement { key: "year"; title: "Year" }
            }
            selection: parent.period
            onChosen: option => parent.asked = parent.asked.concat([option])
        }
    })";

using GlassSegmentedPickerTest = ViewTest;

TEST_F(GlassSegmentedPickerTest, aClickAsksTheOwnerAndTheSelectionFollowsTheOwner)
{
    // The scene starts on "month" and its handler only appends to `asked`, so `period` stays as it
    // is until the test sets it.
    QQuickItem *view = m_view.loadSource(periodSwitch, {}, {280, 70});
    ASSERT_TRUE(view);
    QQuickItem *year = m_view.find(u"period-picker-year"_s);
    ASSERT_TRUE(year);
    EXPECT_TRUE(m_view.find(u"period-picker-month"_s)->property("checked").toBool());

    m_view.click(u"period-picker-year"_s);
    EXPECT_EQ(view->property("asked").toStringList(), QStringList {u"year"_s});
    // The control does not change itself; the owner does.
    EXPECT_FALSE(year->property("checked").toBool());
    view->setProperty("period", u"year"_s);
    m_view.settle();
    EXPECT_TRUE(year->property("checked").toBool());
    EXPECT_FALSE(m_view.find(u"period-picker-month"_s)->property("checked").toBool());
    EXPECT_EQ(m_view.accessibleName(u"period-picker"_s), u"Period"_s);
    EXPECT_EQ(m_view.accessibleName(u"period-picker-year"_s), u"Year"_s);
    // A screen reader that comes on now hears tabs, and which one is chosen.
    QAccessible::setActive(true);
    // Exactly one tab may be heard as selected. Each is compared with "year", the value the owner
    // was given above, so a tab still selected from before fails as well.
    for (const QString &value : {u"week"_s, u"month"_s, u"year"_s}) {
        SCOPED_TRACE(value.toStdString());
        QAccessibleInterface *heard
                = QAccessible::queryAccessibleInterface(m_view.find(u"period-picker-"_s + value));
        ASSERT_NE(heard, nullptr);
        EXPECT_EQ(heard->role(), QAccessible::PageTab);
        EXPECT_EQ(heard->state().selected, value == u"year"_s);
    }
    QAccessible::setActive(false);
    screenshotAll(u"GlassSegmentedPicker"_s);
}

// The switch is one stop for Tab, on the chosen segment, and the arrows choose the segment beside
// it with the keyboard going along, as in a tab bar: a reader is always on the chosen one. The
// pane it heads takes its name from the chosen segment's title.
TEST_F(GlassSegmentedPickerTest, oneTabStopOnTheChosenSegmentAndTheArrowsChooseItsNeighbours)
{
    // Unlike the shared scene, this owner stores the option it is asked for, so each arrow press
    // moves the selection before the next key arrives. The button after the picker gives Tab
    // somewhere to go.
    QQuickItem *view = m_view.loadSource(R"(
        import QtQuick
        import Pelfin
        Rectangle {
            property string period: "month"
            property var asked: []
            property alias title: picker.selectionTitle
            color: Theme.palette.surface
            Row {
                x: 20; y: 20
                spacing: 8
                GlassSegmentedPicker {
                    id: picker
                    identifier: "period-picker"
                    options: ListModel {
                        ListElement { key: "week"; title: "Week" }
                        ListElement { key: "month"; title: "Month" }
                        ListElement { key: "year"; title: "Year" }
                    }
                    selection: period
                    onChosen: option => {
                        asked = asked.concat([option])
                        period = option
                    }
                }
                DialogButton { objectName: "after"; text: "Close" }
            }
        })",
                                         {}, {360, 70});
    ASSERT_TRUE(view);
    // Key presses and the focus ring need an active window, so this comes before the first key.
    m_view.activate();
    EXPECT_EQ(view->property("title"), u"Month"_s);

    // Tab lands on the chosen "month", though "week" is the first segment.
    m_view.press(Qt::Key_Tab);
    EXPECT_EQ(m_view.ringedControls(), QStringList {u"period-picker-month"_s});
    m_view.press(Qt::Key_Right);
    EXPECT_EQ(m_view.ringedControls(), QStringList {u"period-picker-year"_s});
    // At the last segment Right does nothing: the ring neither wraps round nor leaves, and `asked`
    // holds "year" once, not twice.
    m_view.press(Qt::Key_Right);
    EXPECT_EQ(m_view.ringedControls(), QStringList {u"period-picker-year"_s})
            << "no segment beyond";
    EXPECT_EQ(view->property("asked").toStringList(), QStringList {u"year"_s});
    EXPECT_EQ(view->property("title"), u"Year"_s);

    m_view.press(Qt::Key_Tab);
    EXPECT_EQ(m_view.ringedControls(), QStringList {u"after"_s}) << "Tab leaves the switch";
    // Coming back also lands on the chosen segment, now "year".
    m_view.press(Qt::Key_Backtab);
    EXPECT_EQ(m_view.ringedControls(), QStringList {u"period-picker-year"_s});
    // Two steps from "year" pass "month" and reach "week". Both are asked for in turn, which makes
    // the whole list year, month, week.
    m_view.press(Qt::Key_Left);
    m_view.press(Qt::Key_Left);
    EXPECT_EQ(m_view.ringedControls(), QStringList {u"period-picker-week"_s});
    EXPECT_EQ(view->property("asked").toStringList(),
              (QStringList {u"year"_s, u"month"_s, u"week"_s}));
    EXPECT_EQ(view->property("title"), u"Week"_s);
}

// Sorted by title or by key, the segments would run month, week, year, so the week standing left
// of the month proves that the model's order is kept. Scene coordinates make the positions
// comparable whatever the segments' parents are.
TEST_F(GlassSegmentedPickerTest, segmentsFollowTheOptionsOrderNotTheirTitles)
{
    ASSERT_TRUE(m_view.loadSource(periodSwitch, {}, {280, 70}));
    const qreal week = m_view.find(u"period-picker-week"_s)->mapToScene({0, 0}).x();
    const qreal month = m_view.find(u"period-picker-month"_s)->mapToScene({0, 0}).x();
    const qreal year = m_view.find(u"period-picker-year"_s)->mapToScene({0, 0}).x();
    EXPECT_LT(week, month);
    EXPECT_LT(month, year);
}

// With no identifier the picker has no object name to be found by, so the scene exposes it as the
// property `picker`. Its segments must not keep the names they would otherwise have.
TEST_F(GlassSegmentedPickerTest, anEmptyIdentifierSetsNone)
{
    QQuickItem *view = m_view.loadSource(periodSwitch, {{u"identifier"_s, QString()}}, {280, 70});
    ASSERT_TRUE(view);
    EXPECT_EQ(view->property("picker").value<QQuickItem *>()->objectName(), QString());
    EXPECT_FALSE(m_view.find(u"period-picker-week"_s));
}

using GlassSurfaceTest = ViewTest;

// Draws the same scene twice, the one difference being the GlassSurface put inside the round
// rectangle, and compares both the layout and the pixels.
TEST_F(GlassSurfaceTest, drawsAndLaysOutAsTheElementWithoutIt)
{
    // Gives back the row's size and a grab of the window as values, so the first result is still
    // at hand once the second scene is loaded.
    const auto render = [this](const QByteArray &surface) {
        QQuickItem *view = m_view.loadSource(R"(
            import QtQuick
            import QtQuick.Layouts
            import Pelfin
            Rectangle {
                color: Theme.palette.surface
                RowLayout {
                    objectName: "row"
                    x: 10; y: 10
                    Rectangle {
                        implicitWidth: 40; implicitHeight: 40; radius: 20
                        color: Theme.palette.brand
                        )" + surface + R"(
                    }
                    Text { text: "Goal"; color: Theme.palette.text }
                }
            })",
                                             {}, {120, 60});
        // An ASSERT macro returns without a value, which a lambda that returns a pair can't do, so
        // this is an EXPECT.
        EXPECT_TRUE(view);
        return std::pair(m_view.find(u"row"_s)->size(), m_view.window().grabWindow());
    };
    const auto without = render({});
    const auto with = render("GlassSurface { shape: \"circle\"; fallback: \"red\" }");
    // The row would change size if the surface altered the room its rectangle asks for.
    EXPECT_EQ(with.first, without.first);
    // The fallback is red so that, were it painted, the images would differ.
    EXPECT_EQ(with.second, without.second);
}

} // namespace

#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "Views/ViewTest.h"

#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Every focusable control of the kit, in the order Tab reaches them.
const QByteArray controls = R"(
    import QtQuick
    import QtQuick.Layouts
    import Pelfin
    Rectangle {
        anchors.fill: parent
        color: Theme.palette.surface
        ColumnLayout {
            x: 24; y: 16; width: 320
            spacing: 12
            BackButton { objectName: "back" }
            TextLink { objectName: "link"; text: "Resend code" }
            AppTextField { objectName: "field"; label: "Amount"; Layout.fillWidth: true }
            AppSecureField { objectName: "secret"; label: "Password"; Layout.fillWidth: true }
            DatePicker { objectName: "date"; label: "Due date"; Layout.fillWidth: true }
            GlassSegmentedPicker {
                identifier: "period"
                options: ListModel {
                    ListElement { key: "week"; title: "Week" }
                    ListElement { key: "month"; title: "Month" }
                }
                selection: "week"
            }
            LanguagePicker {}
            RowLayout {
                spacing: 12
                BarItem { objectName: "bar-item"; contentItem: ToolbarIcon { name: "tag" } }
                DialogButton { objectName: "dialog-button"; text: "Close" }
            }
            PrimaryActionButton { objectName: "primary"; text: "Continue"; Layout.fillWidth: true }
            RowLayout {
                spacing: 12
                FilledButton { objectName: "filled"; text: "Join" }
                ChipButton { objectName: "chip"; text: "December" }
                DismissButton { objectName: "dismiss" }
            }
            RowButton { objectName: "row"; text: "Send feedback"; Layout.fillWidth: true }
            ValueSlider { objectName: "slider"; Layout.fillWidth: true }
            SymbolTabBar {
                identifier: "tab"
                Layout.fillWidth: true
                currentIndex: 1
                tabs: ListModel {
                    ListElement { key: "general"; title: "General"; symbol: "gearshape" }
                    ListElement { key: "banks"; title: "Banks"; symbol: "building.columns" }
                }
            }
            PageDots { count: 2 }
            Banner {
                objectName: "banner"
                Layout.fillWidth: true
                message: "Saved."
                dismissAction: () => {}
            }
        }
    })";

class FocusRingTest : public ViewTest
{
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        ASSERT_TRUE(m_view.loadSource(controls, {}, {380, 960}));
        m_view.activate();
    }
};

TEST_F(FocusRingTest, tabRingsEachControlInTurnAndOnlyThatOne)
{
    EXPECT_EQ(m_view.ringedControls(), QStringList()) << "no ring before the keyboard moves";
    // The ring of a field is its box's, and a password's eye has its own; the page dots are a row
    // of their own; of the segments and of the tabs only the chosen one is a stop.
    const QStringList order {u"back"_s,
                             u"link"_s,
                             u"text-field-box"_s,
                             u"secure-field-box"_s,
                             u"secure-field-reveal"_s,
                             u"date-picker-box"_s,
                             u"period-week"_s,
                             u"language-picker-box"_s,
                             u"bar-item"_s,
                             u"dialog-button"_s,
                             u"primary"_s,
                             u"filled"_s,
                             u"chip"_s,
                             u"dismiss"_s,
                             u"row"_s,
                             u"slider"_s,
                             u"tab-banks"_s,
                             u"page-dot-0"_s,
                             u"page-dot-1"_s,
                             u"banner-dismiss"_s};
    for (const QString &control : order) {
        m_view.press(Qt::Key_Tab);
        EXPECT_EQ(m_view.ringedControls(), QStringList {control});
    }
    screenshotBothSchemes(u"FocusRing-dismiss"_s);

    m_view.press(Qt::Key_Backtab);
    m_view.press(Qt::Key_Backtab);
    EXPECT_EQ(m_view.ringedControls(), QStringList {u"page-dot-0"_s}) << "Backtab rings too";
}

// A click on a button leaves the keyboard where it was, as a desktop's buttons do: a field keeps
// its typing, and a button the click takes away is never announced as it goes. Fields and the
// controls that keep a value under the keyboard (a slider) still take it from a click, without a
// ring, and the keyboard goes on from there.
TEST_F(FocusRingTest, aClickOnAButtonLeavesTheKeyboardWhereItWas)
{
    m_view.click(u"text-field-input"_s);
    ASSERT_TRUE(m_view.find(u"text-field-input"_s)->hasActiveFocus()) << "a field takes it";
    for (const QString &button :
         {u"link"_s, u"period-month"_s, u"bar-item"_s, u"dialog-button"_s, u"primary"_s,
          u"filled"_s, u"chip"_s, u"dismiss"_s, u"row"_s, u"tab-general"_s}) {
        SCOPED_TRACE(button.toStdString());
        m_view.screenReader().forget();
        m_view.click(button);
        EXPECT_TRUE(m_view.find(u"text-field-input"_s)->hasActiveFocus());
        EXPECT_EQ(m_view.screenReader().said(), QStringList()) << "no focus moved to be heard";
    }
    EXPECT_EQ(m_view.ringedControls(), QStringList());
    m_view.press(Qt::Key_Tab);
    EXPECT_EQ(m_view.ringedControls(), QStringList {u"secure-field-box"_s})
            << "the keyboard goes on from the field";

    m_view.click(u"slider"_s);
    EXPECT_TRUE(m_view.find(u"slider"_s)->hasActiveFocus()) << "a slider takes it";
    EXPECT_EQ(m_view.ringedControls(), QStringList());
    m_view.press(Qt::Key_Tab);
    EXPECT_EQ(m_view.ringedControls(), QStringList {u"tab-banks"_s});
}

// The style's buttons and the bare one screens build their own on: each is a stop for Tab and
// never takes the keyboard from a click.
class ButtonFocusTest : public ViewTest
{
};

TEST_F(ButtonFocusTest, theStylesButtonsAndTheBareOneTakeTheKeyboardFromTabOnly)
{
    ASSERT_TRUE(m_view.loadSource(R"(
        import QtQuick
        import QtQuick.Controls
        import Pelfin
        import PelfinControls
        Column {
            spacing: 8
            AppTextField { objectName: "field"; label: "Note"; width: 200 }
            PlainButton { objectName: "push"; text: "Save" }
            PlainToolButton { objectName: "tool"; text: "Edit" }
            PlainSwitch { objectName: "switch"; text: "Alerts" }
            PlainCheckBox { objectName: "check"; text: "Remember" }
            PlainRadioButton { objectName: "radio"; text: "Monthly" }
            AbstractButton {
                objectName: "bare"
                width: 120; height: 30
                contentItem: Text { text: "Bare"; textFormat: Text.PlainText }
            }
        })",
                                  {}, {320, 480}));
    m_view.activate();
    const QStringList buttons {u"push"_s,  u"tool"_s,  u"switch"_s,
                               u"check"_s, u"radio"_s, u"bare"_s};
    m_view.click(u"text-field-input"_s);
    for (const QString &button : buttons) {
        SCOPED_TRACE(button.toStdString());
        m_view.click(button);
        EXPECT_TRUE(m_view.find(u"text-field-input"_s)->hasActiveFocus());
    }
    for (const QString &button : buttons) {
        SCOPED_TRACE(button.toStdString());
        m_view.press(Qt::Key_Tab);
        EXPECT_TRUE(m_view.find(button)->hasActiveFocus()) << "Tab reaches it";
    }
}

// What a click on a button opens over the window, a pop-up, comes from that button: once it has
// closed, the keyboard goes to the button, without a ring, though the click itself left it in the
// field.
TEST_F(ButtonFocusTest, aPopUpAClickOpenedHandsTheKeyboardToTheButtonClicked)
{
    ASSERT_TRUE(m_view.loadSource(R"(
        import QtQuick
        import Pelfin
        Column {
            spacing: 8
            AppTextField { objectName: "field"; label: "Note"; width: 200 }
            DialogButton {
                objectName: "opener"
                text: "Choose"
                onClicked: choices.open()
                KeyboardPopup {
                    id: choices
                    title: "Choices"
                    contentItem: DialogButton { objectName: "choice"; text: "One" }
                }
            }
        })",
                                  {}, {320, 320}));
    m_view.activate();
    m_view.click(u"text-field-input"_s);
    m_view.click(u"opener"_s);
    ASSERT_TRUE(m_view.waitFor(u"choice"_s));
    m_view.press(Qt::Key_Escape);
    m_view.settle();
    ASSERT_FALSE(m_view.isShown(u"choice"_s));
    EXPECT_TRUE(m_view.find(u"opener"_s)->hasActiveFocus());
    EXPECT_EQ(m_view.ringedControls(), QStringList());
}

} // namespace

namespace FocusRingFollowerTests {

// Controls that draw no ring of their own between two kit controls, under the window's follower.
const QByteArray mixedControls = R"(
    import QtQuick
    import QtQuick.Controls
    import Pelfin
    Rectangle {
        anchors.fill: parent
        color: Theme.palette.surface
        Column {
            x: 24; y: 16
            spacing: 12
            DialogButton { objectName: "kit-first"; text: "First" }
            AbstractButton {
                objectName: "bare"
                width: 120; height: 30
                contentItem: Text { text: "Bare"; textFormat: Text.PlainText }
            }
            Rectangle {
                objectName: "card"
                property int opened: 0
                width: 120; height: 40
                color: "transparent"
                TapArea { name: "Card"; onActivated: parent.opened += 1 }
            }
            DialogButton { objectName: "kit-last"; text: "Last" }
        }
        FocusRingFollower { z: 10 }
    })";

class FocusRingFollowerTest : public ViewTest
{
};

TEST_F(FocusRingFollowerTest, AControlWithoutARingOfItsOwnGetsTheFollowersAndOnlyIt)
{
    ASSERT_TRUE(m_view.loadSource(mixedControls, {}, {300, 200}));
    m_view.activate();
    QQuickItem *follower = m_view.find(u"focus-ring-follower"_s);
    ASSERT_TRUE(follower);
    EXPECT_FALSE(follower->isVisible());

    m_view.press(Qt::Key_Tab);
    EXPECT_EQ(m_view.ringedControls(), QStringList {u"kit-first"_s});
    EXPECT_FALSE(follower->isVisible()) << "the control draws its own";

    m_view.press(Qt::Key_Tab);
    EXPECT_EQ(m_view.ringedControls(), QStringList());
    ASSERT_TRUE(follower->isVisible());
    const QQuickItem *bare = m_view.find(u"bare"_s);
    EXPECT_EQ(follower->mapRectToScene({0, 0, follower->width(), follower->height()}),
              bare->mapRectToScene({-4, -4, bare->width() + 8, bare->height() + 8}));
    screenshotBothSchemes(u"FocusRing-follower"_s);

    // A card a click opens is a stop too, ringed by the follower, and Space opens it.
    m_view.press(Qt::Key_Tab);
    QQuickItem *card = m_view.find(u"card"_s);
    EXPECT_TRUE(follower->isVisible());
    EXPECT_EQ(follower->mapRectToScene({0, 0, follower->width(), follower->height()}),
              card->mapRectToScene({-4, -4, card->width() + 8, card->height() + 8}));
    m_view.press(Qt::Key_Space);
    EXPECT_EQ(card->property("opened").toInt(), 1);
    m_view.click(u"card"_s);
    EXPECT_EQ(card->property("opened").toInt(), 2) << "and a click";

    m_view.press(Qt::Key_Tab);
    EXPECT_EQ(m_view.ringedControls(), QStringList {u"kit-last"_s});
    EXPECT_FALSE(follower->isVisible());

    m_view.click(u"bare"_s);
    EXPECT_FALSE(follower->isVisible()) << "a click shows no ring";
}

// A scrolling page follows the keyboard as little as shows each stop, but its first stop shows the
// page from its top and its last to its bottom: what stands before the first (a card's figures
// above its pager) or after the last is reached by no key, so a user going back up by Backtab
// would otherwise never see it again.
class KeyboardScrollTest : public ViewTest
{
};

TEST_F(KeyboardScrollTest, theFirstAndLastStopsOfAPageShowItsEnds)
{
    TestSupport::ViewHarness &view = m_view;
    ASSERT_TRUE(view.loadSource(R"(
        import QtQuick
        import QtQuick.Layouts
        import Pelfin
        Rectangle {
            anchors.fill: parent
            color: Theme.palette.surface
            DialogButton { objectName: "toolbar"; text: "Refresh" }
            Flickable {
                objectName: "page"
                y: 40
                width: parent.width
                height: 200
                contentHeight: column.implicitHeight
                clip: true
                ColumnLayout {
                    id: column
                    width: parent.width
                    spacing: 0
                    Text { text: "Net worth"; Layout.preferredHeight: 120 }
                    DialogButton { objectName: "first"; text: "Page 1" }
                    Repeater {
                        model: 8
                        DialogButton {
                            required property int index
                            objectName: "middle-" + index
                            text: "Row " + index
                            Layout.topMargin: 60
                        }
                    }
                    DialogButton { objectName: "last"; text: "Last" }
                    Text { text: "Footer"; Layout.preferredHeight: 120 }
                }
            }
        })",
                                {}, {320, 260}));
    view.activate();
    QQuickItem *page = view.find(u"page"_s);
    const auto scrolled = [page] {
        return page->property("contentY").toReal();
    };
    const qreal bottom = page->property("contentHeight").toReal() - page->height();

    view.find(u"toolbar"_s)->forceActiveFocus(Qt::TabFocusReason);
    page->setProperty("contentY", bottom);
    view.press(Qt::Key_Tab);
    EXPECT_EQ(view.window().activeFocusItem()->objectName(), u"first"_s);
    EXPECT_EQ(scrolled(), 0) << "the first stop shows the page from its top";

    for (int row = 0; row < 9; ++row)
        view.press(Qt::Key_Tab);
    EXPECT_EQ(view.window().activeFocusItem()->objectName(), u"last"_s);
    EXPECT_EQ(scrolled(), bottom) << "the last stop shows the page to its bottom";

    for (int row = 0; row < 4; ++row)
        view.press(Qt::Key_Backtab);
    EXPECT_EQ(view.window().activeFocusItem()->objectName(), u"middle-4"_s);
    const QQuickItem *middle = view.window().activeFocusItem();
    EXPECT_NEAR(middle->mapToItem(page, {0, 0}).y(), 0, 20)
            << "a stop between scrolls as little as shows it";
    for (int row = 0; row < 5; ++row)
        view.press(Qt::Key_Backtab);
    EXPECT_EQ(view.window().activeFocusItem()->objectName(), u"first"_s);
    EXPECT_EQ(scrolled(), 0) << "back up by Backtab, the page shows its top again";
}

// Tab down a long column of which only the rows in sight are made: the page scrolls to each row,
// and the rows stay in their column below what stands above it, never sliding up over it.
TEST_F(KeyboardScrollTest, aColumnOfRowsInSightScrollsItsPage)
{
    TestSupport::ViewHarness &view = m_view;
    ASSERT_TRUE(view.loadSource(R"(
        import QtQuick
        import QtQuick.Layouts
        import Pelfin
        Rectangle {
            anchors.fill: parent
            color: Theme.palette.surface
            Flickable {
                id: page
                objectName: "page"
                anchors.fill: parent
                contentHeight: column.implicitHeight
                clip: true
                ColumnLayout {
                    id: column
                    width: parent.width
                    spacing: 0
                    DialogButton { objectName: "first"; text: "Refresh" }
                    Text { objectName: "heading"; text: "Purchases"; Layout.preferredHeight: 60 }
                    RowsInSight {
                        objectName: "rows"
                        Layout.fillWidth: true
                        scroller: page
                        model: 40
                        delegate: DialogButton {
                            required property int index
                            objectName: "row-" + index
                            text: "Row " + index
                            height: 48
                        }
                    }
                }
            }
        })",
                                {}, {320, 300}));
    view.activate();
    view.settle();
    QQuickItem *page = view.find(u"page"_s);
    view.find(u"first"_s)->forceActiveFocus(Qt::TabFocusReason);
    for (int row = 0; row < 12; ++row) {
        // Each next row is made before it comes into sight, for the key to reach it.
        ASSERT_TRUE(runUntil([&] { return view.find(u"row-%1"_s.arg(row)); })) << "row " << row;
        view.press(Qt::Key_Tab);
        view.settle();
    }
    const QQuickItem *focused = view.window().activeFocusItem();
    ASSERT_EQ(focused->objectName(), u"row-11"_s);
    EXPECT_GT(page->property("contentY").toReal(), 0) << "the page scrolled to the row";
    EXPECT_TRUE(TestSupport::ViewHarness::isInSight(focused));
    const qreal columnTop = view.find(u"rows"_s)->mapToScene({0, 0}).y();
    for (int row = 0; row < 40; ++row) {
        if (const QQuickItem *made = view.find(u"row-%1"_s.arg(row)); made && made->isVisible())
            EXPECT_GE(made->mapToScene({0, 0}).y(), columnTop - 0.5) << "row " << row;
    }
}

} // namespace FocusRingFollowerTests

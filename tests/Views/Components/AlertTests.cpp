/*
 * Checks the rules that tie an alert's buttons to their roles, then loads small QML screens to see
 * those rules at work in drawing, clicks, keys, focus, speech and resizing. An action here only
 * runs its handler; what hides an alert is the screen's own property, to which `visible` is bound.
 * Most screens collect the names of the actions that ran in `chosen`, so one list shows which ran,
 * how often and in what order. Key and focus checks need an active window, which the fixture's
 * `show` sees to.
 */
#include "Shared/AppColorScheme.h"
#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "Views/Components/AlertRoles.h"
#include "Views/Components/FrameColours.h"
#include "Views/ViewTest.h"

#include <QAccessible>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using FrameColours::near;
using FrameColours::over;

// A screen that asks before removing: the destructive action declared first, as the screens
// declare it, then its way out. Each action records itself and drops the question.
const QByteArray confirmation = R"(
    import QtQuick
    import Pelfin
    Rectangle {
        id: screen
        property bool asking: true
        property var chosen: []
        anchors.fill: parent
        color: Theme.palette.surface
        Text { x: 20; y: 20; text: "Weekly pay"; color: Theme.palette.text }
        Alert {
            objectName: "remove-alert"
            visible: screen.asking
            title: "Remove this pay?"
            message: "Weekly pay will no longer count towards your estimate."
            actions: [
                AlertAction {
                    objectName: "remove"
                    title: "Remove"
                    role: AlertRoles.Destructive
                    onTriggered: { screen.chosen = screen.chosen.concat(["remove"]); screen.asking = false }
                },
                AlertAction {
                    objectName: "cancel"
                    title: "Cancel"
                    role: AlertRoles.Cancel
                    onTriggered: { screen.chosen = screen.chosen.concat(["cancel"]); screen.asking = false }
                }
            ]
        }
    })";

// An offer with a default action, and a step that is offered only once `canContinue` is set.
const QByteArray offer = R"(
    import QtQuick
    import Pelfin
    Rectangle {
        id: screen
        property bool canContinue: true
        property var chosen: []
        anchors.fill: parent
        color: Theme.palette.surface
        Alert {
            objectName: "offer-alert"
            visible: true
            title: "Update available"
            actions: [
                AlertAction {
                    objectName: "later"
                    title: "Not now"
                    role: AlertRoles.Cancel
                    onTriggered: screen.chosen = screen.chosen.concat(["later"])
                },
                AlertAction {
                    objectName: "go"
                    title: "Update"
                    available: screen.canContinue
                    onTriggered: screen.chosen = screen.chosen.concat(["go"])
                }
            ]
        }
    })";

// Tests the role functions by themselves, without a window. The later tests rely on the same rules
// when they expect a button to be first, to be focused or to answer a key.
TEST(AlertRolesTest, putsTheWayOutFirstTiesTheKeysToTheRolesAndFocusesTheSafeButton)
{
    // Plain `int` copies of the roles, as the functions take lists of `int`.
    constexpr int normal = AlertRoles::Normal;
    constexpr int cancel = AlertRoles::Cancel;
    constexpr int destructive = AlertRoles::Destructive;
    struct Case
    {
        const char *name;
        // Roles in the order the actions are declared. The results below are indexes into this
        // list.
        QList<int> roles;
        // Declared indexes in the order the buttons stand, so `{1, 0}` puts the second declared
        // action first.
        QList<int> order;
        // The action Return takes, or -1 for none. It is the first normal action; a destructive
        // one or a way out is never chosen.
        int defaultAction;
        // The action Escape takes, or -1 for none. With two ways out it is the first declared.
        int cancelAction;
        // Where the keyboard starts: on the default action, but on the way out when something
        // destructive is offered beside it. With neither to choose it falls to the only button,
        // and it is -1 only for an empty alert.
        int focusedAction;
    };
    // Take "mixed", with the roles normal, destructive, cancel, normal. The way out at 2 moves to
    // the front and the others keep their order, which gives `{2, 0, 1, 3}`. Return takes 0, the
    // first normal action, but the keyboard starts on 2 because a destructive action is present.
    // In "an offer" nothing is destructive, so the keyboard starts on the default, 1.
    const Case cases[] {
            {"nothing", {}, {}, -1, -1, -1},
            {"one plain action", {normal}, {0}, 0, -1, 0},
            {"an offer", {cancel, normal}, {0, 1}, 1, 0, 1},
            {"a confirmation declared action first", {destructive, cancel}, {1, 0}, -1, 1, 1},
            {"mixed", {normal, destructive, cancel, normal}, {2, 0, 1, 3}, 0, 2, 2},
            {"two ways out", {normal, cancel, cancel}, {1, 2, 0}, 0, 1, 0},
            {"a destruction without a way out", {destructive}, {0}, -1, -1, 0},
            {"only a way out", {cancel}, {0}, -1, 0, 0},
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.name);
        EXPECT_EQ(AlertRoles::buttonOrder(test.roles), test.order);
        EXPECT_EQ(AlertRoles::defaultAction(test.roles), test.defaultAction);
        EXPECT_EQ(AlertRoles::cancelAction(test.roles), test.cancelAction);
        EXPECT_EQ(AlertRoles::focusedAction(test.roles), test.focusedAction);
    }
}

class AlertTest : public ViewTest
{
protected:
    // Loads a screen into a window of 480 by 300 and makes it active, so that keys reach it and
    // items can hold active focus. Returns null when the source does not load, which the tests
    // assert on.
    QQuickItem *show(const QByteArray &source)
    {
        QQuickItem *view = m_view.loadSource(source, {}, {480, 300});
        m_view.activate();
        return view;
    }

    // Reads the colour through the property system, as the items are made in QML and have no C++
    // type here. The named item must exist, since the result of `find` is used unchecked.
    QColor colourOf(const QString &name) const
    {
        return m_view.find(name)->property("color").value<QColor>();
    }
};

TEST_F(AlertTest, drawsItsPanelAndTextsInThePaletteOfEitherAppearance)
{
    for (const AppColorScheme scheme : {AppColorScheme::light, AppColorScheme::dark}) {
        SCOPED_TRACE(scheme.rawValue().toStdString());
        // The scheme is set before the screen loads and before the palette is read, so the drawn
        // colours and the expected ones belong to the same appearance.
        useScheme(scheme.rawValue());
        ASSERT_TRUE(show(confirmation));
        ASSERT_TRUE(m_view.waitFor(u"remove"_s));
        const QImage frame = m_view.screenshot(u"Alert-confirmation-"_s + scheme.rawValue());
        const Palette palette = Theme::shared()->palette();

        // Lighter than the window in dark, so the panel reads as raised over it.
        const QColor panel = scheme == AppColorScheme::dark
                ? over(palette.fieldFill, palette.surface)
                : palette.surface;
        // The alert names its parts after its own `objectName`: `remove-alert` gives
        // `remove-alert-surface`, `remove-alert-title` and `remove-alert-message`.
        const QQuickItem *surface = m_view.find(u"remove-alert-surface"_s);
        ASSERT_TRUE(surface);
        // A point 10 in from both edges lies on the panel in spite of its rounded corner. With a
        // radius of 12 the corner's centre is at (12, 12), and this point is less than 3 away from
        // it.
        const QPoint inside = surface->mapToScene({10, 10}).toPoint();
        EXPECT_TRUE(near(frame.pixelColor(inside), panel))
                << frame.pixelColor(inside).name().toStdString();
        EXPECT_EQ(surface->property("radius").toReal(), 12);

        // Readable: the texts stand far from the panel they are drawn on.
        for (const QString &text : {u"remove-alert-title"_s, u"remove-alert-message"_s}) {
            SCOPED_TRACE(text.toStdString());
            EXPECT_EQ(colourOf(text), palette.text);
            // Lightness runs from 0 to 1. On a panel of lightness 1 the text must be darker than
            // 0.4, and the absolute value lets the same check serve light text on a dark panel.
            // The text is blended over the panel first, so a translucent colour is judged as it is
            // seen.
            EXPECT_GT(std::abs(over(palette.text, panel).lightnessF() - panel.lightnessF()), 0.6);
        }
        EXPECT_EQ(m_view.text(u"remove"_s), u"Remove"_s);
        EXPECT_EQ(m_view.find(u"remove"_s)->property("isDestructive"), true);
        EXPECT_EQ(m_view.find(u"remove"_s)->property("isDefault"), false) << "Return never removes";
    }
}

TEST_F(AlertTest, theWayOutStandsFirstAndAClickRunsItsActionOnce)
{
    QQuickItem *view = show(confirmation);
    ASSERT_TRUE(view);
    QQuickItem *remove = m_view.waitFor(u"remove"_s);
    QQuickItem *cancel = m_view.waitFor(u"cancel"_s);
    ASSERT_TRUE(remove && cancel);
    // `remove` is declared first, yet `cancel` must stand to its left. This is the `{1, 0}` order
    // of the role table, seen on screen.
    EXPECT_LT(cancel->mapToScene({}).x(), remove->mapToScene({}).x());

    m_view.click(remove);
    // One entry, and only this one, shows that the click ran its own action a single time.
    EXPECT_EQ(view->property("chosen").toStringList(), QStringList {u"remove"_s});
    // The handler sets `asking` to false, and the alert is given time to leave the screen after
    // that.
    EXPECT_TRUE(TestSupport::runUntil([&] { return !m_view.isShown(u"remove"_s); }))
            << "the caller's state takes the alert away";
}

TEST_F(AlertTest, returnRunsTheDefaultActionAndEscapeTheWayOut)
{
    // The handlers of this offer leave the alert open, so one showing can take both keys.
    QQuickItem *view = show(offer);
    ASSERT_TRUE(view && m_view.waitFor(u"go"_s));
    EXPECT_EQ(m_view.find(u"go"_s)->property("isDefault"), true);
    m_view.press(Qt::Key_Return);
    m_view.press(Qt::Key_Escape);
    // The order of the list ties each key to its action: Return came first and ran `go`, then
    // Escape ran `later`.
    EXPECT_EQ(view->property("chosen").toStringList(), (QStringList {u"go"_s, u"later"_s}));

    // A confirmation has no default: Return presses the way out the keyboard stands on, never
    // the destruction.
    view = show(confirmation);
    ASSERT_TRUE(view && m_view.waitFor(u"remove"_s));
    m_view.press(Qt::Key_Return);
    EXPECT_EQ(view->property("chosen").toStringList(), QStringList {u"cancel"_s});
    // Asks again on the same screen. `chosen` is not emptied, so the next cancel adds a second
    // entry.
    view->setProperty("asking", true);
    ASSERT_TRUE(m_view.waitFor(u"remove"_s));
    m_view.press(Qt::Key_Escape);
    EXPECT_EQ(view->property("chosen").toStringList(), (QStringList {u"cancel"_s, u"cancel"_s}));
}

TEST_F(AlertTest, anActionNotAvailableStaysOutOfTheRowAndOfTheKeys)
{
    QQuickItem *view = show(offer);
    ASSERT_TRUE(view && m_view.waitFor(u"go"_s));
    // `available` is bound to this property, so the action leaves the row while the alert stays
    // open.
    view->setProperty("canContinue", false);
    m_view.settle();
    EXPECT_FALSE(m_view.isShown(u"go"_s));
    // Return must do nothing now. It may not run the action that is out of the row, nor fall back
    // to `later`, which is a way out and so never a default.
    m_view.press(Qt::Key_Return);
    EXPECT_EQ(view->property("chosen").toStringList(), QStringList());

    view->setProperty("canContinue", true);
    ASSERT_TRUE(m_view.waitFor(u"go"_s));
    m_view.press(Qt::Key_Return);
    // A single entry shows that the action answers Return again, and that the Return pressed while
    // it was away was not kept for later.
    EXPECT_EQ(view->property("chosen").toStringList(), QStringList {u"go"_s});
}

TEST_F(AlertTest, tabRingsTheButtonsInTurnAndAPressMovesNeitherTheKeyboardNorTheRing)
{
    QQuickItem *view = show(confirmation);
    ASSERT_TRUE(view && m_view.waitFor(u"remove"_s));
    EXPECT_TRUE(m_view.find(u"cancel"_s)->hasActiveFocus()) << "the safe button has the keyboard";
    EXPECT_EQ(m_view.ringedControls(), QStringList()) << "no ring where no key opened it";
    // The keyboard starts on `cancel`, so the first Tab goes to `remove`. The second has no
    // further button to go to and comes round to `cancel`.
    m_view.press(Qt::Key_Tab);
    EXPECT_EQ(m_view.ringedControls(), QStringList {u"remove"_s});
    m_view.press(Qt::Key_Tab);
    EXPECT_EQ(m_view.ringedControls(), QStringList {u"cancel"_s}) << "Tab stays inside the alert";
    screenshotBothSchemes(u"Alert-confirmation-focused"_s);

    // The press is sent without its release, so focus and ring can be read while the mouse button
    // is down. A whole click would run the action and take the alert away.
    QTest::mousePress(&m_view.window(), Qt::LeftButton, {},
                      m_view.find(u"remove"_s)->mapToScene({20, 10}).toPoint());
    m_view.settle();
    EXPECT_TRUE(m_view.find(u"cancel"_s)->hasActiveFocus());
    EXPECT_EQ(m_view.ringedControls(), QStringList {u"cancel"_s})
            << "a press on a button moves neither the keyboard nor its ring";
    // Ends the press at the same point, so the window is not left with a mouse button held down.
    QTest::mouseRelease(&m_view.window(), Qt::LeftButton, {},
                        m_view.find(u"remove"_s)->mapToScene({20, 10}).toPoint());
}

// Once the alert has gone, whichever way, the keyboard is back on the button that asked for it,
// its ring with it where Tab had brought the keyboard there.
TEST_F(AlertTest, theKeyboardGoesBackToTheControlThatAskedOnceTheAlertHasGone)
{
    QQuickItem *view = show(R"(
        import QtQuick
        import Pelfin
        Rectangle {
            id: screen
            property bool asking: false
            anchors.fill: parent
            color: Theme.palette.surface
            DialogButton {
                objectName: "delete-button"
                x: 20; y: 20
                text: "Delete"
                onClicked: screen.asking = true
            }
            Alert {
                visible: screen.asking
                title: "Delete this pay?"
                actions: [
                    AlertAction {
                        objectName: "delete"
                        title: "Delete"
                        role: AlertRoles.Destructive
                        onTriggered: screen.asking = false
                    },
                    AlertAction {
                        objectName: "cancel"
                        title: "Cancel"
                        role: AlertRoles.Cancel
                        onTriggered: screen.asking = false
                    }
                ]
            }
        })");
    ASSERT_TRUE(view);
    // The screen is loaded once for the three ways, so this pointer stays good through the loop.
    QQuickItem *button = m_view.find(u"delete-button"_s);
    const struct
    {
        const char *name;
        // The key that closes the alert. Space and Return work here because a confirmation puts
        // the keyboard on its way out, while Escape needs no focus on a button.
        Qt::Key leaving;
    } ways[] = {{"Escape", Qt::Key_Escape},
                {"Space on its focused way out", Qt::Key_Space},
                {"Return on its focused way out", Qt::Key_Return}};
    for (const auto &way : ways) {
        SCOPED_TRACE(way.name);
        // The focus reason matters: focus given as if by Tab shows the ring, and the ring has to
        // come back with the keyboard at the end.
        button->forceActiveFocus(Qt::TabFocusReason);
        // Space presses the focused button, so the alert is opened from the keyboard and has a
        // control to return to.
        m_view.press(Qt::Key_Space);
        ASSERT_TRUE(m_view.waitFor(u"cancel"_s));
        m_view.press(way.leaving);
        // The keyboard can be expected back only when the alert has gone, so that is awaited
        // before focus is checked.
        ASSERT_TRUE(TestSupport::runUntil([&] { return !m_view.isShown(u"cancel"_s); }));
        EXPECT_TRUE(button->hasActiveFocus());
        EXPECT_EQ(m_view.ringedControls(), QStringList {u"delete-button"_s});
    }
}

// A confirmation the keyboard opens lands on its way out, ringed, and a reader hears the dialog
// by its question, then that button; Return there cancels, as Escape does. An offer lands on
// its default action, which Return takes.
TEST_F(AlertTest, openedFromTheKeyboardItIsHeardByItsQuestionAndStandsOnItsSafeButton)
{
    QQuickItem *view = show(R"(
        import QtQuick
        import Pelfin
        Rectangle {
            id: screen
            property string asking
            property var chosen: []
            anchors.fill: parent
            color: Theme.palette.surface
            DialogButton {
                objectName: "ask"
                text: "Sign Out"
                onClicked: screen.asking = "confirmation"
            }
            DialogButton {
                objectName: "offer"
                x: 200
                text: "Update"
                onClicked: screen.asking = "offer"
            }
            Alert {
                objectName: "sign-out-alert"
                visible: screen.asking === "confirmation"
                title: "Sign out?"
                message: "You can sign back in at any time."
                actions: [
                    AlertAction {
                        objectName: "sign-out"
                        title: "Sign Out"
                        role: AlertRoles.Destructive
                        onTriggered: { screen.chosen = screen.chosen.concat(["sign out"]); screen.asking = "" }
                    },
                    AlertAction {
                        objectName: "cancel"
                        title: "Cancel"
                        role: AlertRoles.Cancel
                        onTriggered: { screen.chosen = screen.chosen.concat(["cancel"]); screen.asking = "" }
                    }
                ]
            }
            Alert {
                objectName: "offer-alert"
                visible: screen.asking === "offer"
                title: "Update available"
                actions: [
                    AlertAction {
                        objectName: "later"
                        title: "Not now"
                        role: AlertRoles.Cancel
                        onTriggered: { screen.chosen = screen.chosen.concat(["later"]); screen.asking = "" }
                    },
                    AlertAction {
                        objectName: "go"
                        title: "Update"
                        onTriggered: { screen.chosen = screen.chosen.concat(["go"]); screen.asking = "" }
                    }
                ]
            }
        })");
    ASSERT_TRUE(view);
    const struct
    {
        const char *name;
        QString opener;
        // The button the keyboard lands on. For the offer this is the default action `go`, not the
        // way out.
        QString safeButton;
        // What the reader says, in order: the dialog with its title first, then the button that
        // took focus.
        QStringList heard;
        QString chosenByReturn;
    } alerts[] {
            {"a confirmation",
             u"ask"_s,
             u"cancel"_s,
             {u"dialog: Sign out?"_s, u"focus Button: Cancel"_s},
             u"cancel"_s},
            {"an offer",
             u"offer"_s,
             u"go"_s,
             {u"dialog: Update available"_s, u"focus Button: Update"_s},
             u"go"_s},
    };
    for (const auto &alert : alerts) {
        SCOPED_TRACE(alert.name);
        QQuickItem *opener = m_view.find(alert.opener);
        opener->forceActiveFocus(Qt::TabFocusReason);
        // Forgets only after the opener took focus, because that focus may be spoken too and would
        // not belong to the alert.
        m_view.screenReader().forget();
        m_view.press(Qt::Key_Space);
        ASSERT_TRUE(m_view.waitFor(alert.safeButton));
        EXPECT_TRUE(m_view.find(alert.safeButton)->hasActiveFocus());
        EXPECT_EQ(m_view.ringedControls(), QStringList {alert.safeButton});
        // The whole list is compared, so something said twice, in the other order or in addition
        // would fail.
        EXPECT_EQ(m_view.screenReader().said(), alert.heard);

        // Emptied in each round, so the list after Return holds the choice made in this alert
        // alone.
        view->setProperty("chosen", QStringList());
        m_view.press(Qt::Key_Return);
        EXPECT_EQ(view->property("chosen").toStringList(), QStringList {alert.chosenByReturn});
        ASSERT_TRUE(TestSupport::runUntil([&] { return !m_view.isShown(alert.safeButton); }));
        EXPECT_TRUE(opener->hasActiveFocus()) << "back on what opened it";
    }
    const QAccessibleInterface *dialog = nullptr;
    // Opened by its property this time, since only the accessible dialog is looked at from here
    // on.
    view->setProperty("asking", u"confirmation"_s);
    ASSERT_TRUE(m_view.waitFor(u"cancel"_s));
    // Climbs from a button inside the alert through its visual parents to the nearest item with
    // the dialog role. This also proves that the button lies inside that dialog.
    for (QQuickItem *item = m_view.find(u"cancel"_s); item && !dialog; item = item->parentItem()) {
        // An item without an accessible interface gives null, so such parents are passed over on
        // the way up.
        const QAccessibleInterface *node = QAccessible::queryAccessibleInterface(item);
        if (node && node->role() == QAccessible::Dialog)
            dialog = node;
    }
    ASSERT_TRUE(dialog);
    // The dialog is named by its title alone; the message is not part of the name.
    EXPECT_EQ(dialog->text(QAccessible::Name), u"Sign out?"_s);
}

} // namespace

// A closed alert follows the window's width. Its buttons are made again whenever their texts
// change, as a change of language changes them, closed or not: the ones that went must not be laid
// out when the window narrows, and the alert opens with the new texts.
TEST_F(AlertTest, aClosedAlertWhoseTextsChangedFollowsTheWindowAsItNarrowsAndOpensWithThem)
{
    // The title of `remove` is bound to a property of the screen, so setting that property stands
    // in for a change of language.
    QQuickItem *view = m_view.loadSource(R"(
        import QtQuick
        import Pelfin
        Item {
            id: screen
            property bool asking: false
            property string removeTitle: "Remove"
            anchors.fill: parent
            Alert {
                objectName: "remove-alert"
                visible: screen.asking
                title: "Remove this pay?"
                actions: [
                    AlertAction { objectName: "remove"; title: screen.removeTitle; role: AlertRoles.Destructive },
                    AlertAction { objectName: "cancel"; title: "Cancel"; role: AlertRoles.Cancel }
                ]
            }
        })",
                                         {}, {480, 300});
    ASSERT_TRUE(view);
    // Changed before the alert has ever been shown, which is the case in question: buttons
    // replaced inside a closed alert.
    view->setProperty("removeTitle", u"Quitar"_s);
    // Lets the new buttons be made. The old ones may still be waiting for their deferred deletion,
    // which has to be delivered before the first resize if the layout is to meet them gone.
    m_view.settle();
    // The buttons that went are deleted.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Below 400 points the alert is as wide as the window leaves it.
    for (const int width : {420, 380, 340, 300}) {
        // The first width, 420, is still above the 400 limit and the other three are below it, so
        // the steps cross the point where the alert begins to follow the window. Settling after
        // each one makes the closed alert go through each width.
        m_view.window().resize(width, 300);
        m_view.settle();
    }

    view->setProperty("asking", true);
    ASSERT_TRUE(m_view.waitFor(u"remove"_s));
    EXPECT_EQ(m_view.text(u"remove"_s), u"Quitar"_s);
    // The window is 300 wide by now, so a surface of at most 260 leaves at least 40 beside it. An
    // alert that had kept an earlier width would be wider than that.
    EXPECT_LE(m_view.find(u"remove-alert-surface"_s)->width(), 260);
}

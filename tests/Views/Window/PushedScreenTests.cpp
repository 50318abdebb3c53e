#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "Views/DisplayTime.h"
#include "Views/ViewHarness.h"

#include "ViewModels/Inspector/TransactionInspector.h"
#include "ViewModels/Window/PresentedSheets.h"
#include "ViewModels/Window/SidebarState.h"

#include <QPointer>
#include <QQmlIncubationController>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

using namespace Qt::StringLiterals;

namespace PushedScreenTests {

// A window whose navigation stack starts at the screen "root", with a sheet host. Every screen
// wears the pushed bar and asks its opener to take it away, as the application's screens do.
// `push` opens one on the window's stack, `build` one made in the background and pushed once
// whole (`cancelledBuilds` counts those dropped), `buildOnSpareStack` one on a second stack that
// `showSpareStack` makes and `dropSpareStack` takes away, `pushHub` a screen holding a stack of its
// own, `pushCelebration` a screen under a confetti overlay, `presentStack` a sheet holding a stack
// with a screen pushed over its root, and `presentPlain` a sheet with a close bar and nothing
// else.
constexpr auto windowSource = R"(
    import QtQuick
    import QtQuick.Controls
    import Pelfin
    Item {
        id: window
        property PresentedSheets sheets
        property SheetChrome sheet: null
        property int cancelledBuilds: 0
        WindowLayout.presentedSheets: sheets

        function push(name) {
            stack.push(screen, { name: name }, StackView.Immediate)
        }
        function build(name) {
            stack.pushBuilt(screen, { name: name })
        }
        function cancelBuild() {
            stack.cancelBuild()
        }
        function showSpareStack() {
            spare.active = true
        }
        function buildOnSpareStack(name) {
            spare.item.pushBuilt(screen, { name: name })
        }
        function dropSpareStack() {
            spare.active = false
        }
        function pushHub() {
            stack.push(hubScreen, {}, StackView.Immediate)
        }
        function pushCelebration() {
            stack.push(celebrating, { name: "celebrating" }, StackView.Immediate)
        }
        function celebrate() {
            stack.currentItem.celebrating = true
        }
        function presentStack() {
            sheet = host.present(0, sheetStack, {}, () => sheet = null)
        }
        function presentPlain() {
            host.present(0, plainSheet, {}, null)
        }

        component Screen: Item {
            id: shown
            property string name
            signal closeRequested()
            objectName: name
            PushedBar {
                id: bar
                width: parent.width
                title: shown.name
                onDismissed: shown.closeRequested()
            }
            Button {
                objectName: shown.name + "-action"
                y: bar.height
                text: "Act"
            }
        }
        Component {
            id: screen
            Screen {
                onCloseRequested: stack.pop(StackView.Immediate)
            }
        }
        // A pushed screen that holds a stack of its own, as the rewards hub does.
        Component {
            id: hubScreen
            StackView {
                objectName: "hub"
                initialItem: Screen { name: "hub-root" }
            }
        }
        // A screen under a celebration, which takes the keyboard while it shows.
        Component {
            id: celebrating
            Screen {
                id: party
                property bool celebrating: false
                property int dismissals: 0
                onCloseRequested: stack.pop(StackView.Immediate)
                Loader {
                    anchors.fill: parent
                    active: party.celebrating && party.dismissals === 0
                    sourceComponent: ConfettiOverlay {
                        title: "Done"
                        icon: "checkmark.seal.fill"
                        onDismissed: party.dismissals += 1
                    }
                }
            }
        }
        Component {
            id: sheetStack
            StackView {
                id: inner
                objectName: "sheet-stack"
                initialItem: Screen {
                    name: "sheet-root"
                    onCloseRequested: window.sheet.dismiss()
                }
                Component {
                    id: innerScreen
                    Screen {
                        onCloseRequested: inner.pop(StackView.Immediate)
                    }
                }
                Component.onCompleted: push(innerScreen, { name: "sheet-pushed" },
                                            StackView.Immediate)
            }
        }
        Component {
            id: plainSheet
            Item { objectName: "plain-sheet" }
        }

        ScreenStack {
            id: stack
            objectName: "stack"
            anchors.fill: parent
            initialItem: Screen { name: "root" }
            onBuildCancelled: component => {
                if (component === screen)
                    window.cancelledBuilds += 1
            }
        }
        Loader {
            id: spare
            anchors.fill: parent
            active: false
            sourceComponent: ScreenStack {
                objectName: "spare-stack"
                initialItem: Screen { name: "spare-root" }
            }
        }
        SheetHost { id: host }
    })";

class PushedScreenTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The window's layout reads the shared ones.
        SidebarState::setShared(std::make_shared<SidebarState>());
        TransactionInspector::setShared(std::make_shared<TransactionInspector>());
        m_root = m_view.loadSource(windowSource, {{u"sheets"_s, QVariant::fromValue(&m_sheets)}},
                                   {600, 500});
        ASSERT_TRUE(m_root);
        m_view.activate();
    }
    void TearDown() override { m_view.clear(); }

    void call(const char *function, const QString &name = {})
    {
        if (name.isEmpty())
            QMetaObject::invokeMethod(m_root, function);
        else
            QMetaObject::invokeMethod(m_root, function, Q_ARG(QVariant, name));
        settle();
    }

    // Also deletes what went away, as the event loop would.
    void settle()
    {
        m_view.settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_view.settle();
    }

    QQuickItem *stack() const { return m_view.find(u"stack"_s); }
    // Until the stack's transition has ended and what it let go is deleted.
    void waitForStillStack()
    {
        QQuickItem *shownStack = stack();
        ASSERT_TRUE(TestSupport::runUntil([&] { return !shownStack->property("busy").toBool(); }));
        settle();
    }
    // One step of the background's making of what it is making, as a pass of the application's
    // event loop with little time left gives it.
    void buildOneStep()
    {
        std::atomic<bool> stop {false};
        m_view.engine().incubationController()->incubateWhile(&stop);
    }
    QString top() const
    {
        return qvariant_cast<QQuickItem *>(stack()->property("currentItem"))->objectName();
    }
    bool showsBack(const QString &screen) const
    {
        QQuickItem *item = m_view.find(screen);
        QQuickItem *back = item ? m_view.findIn(item, u"pushed-bar-back"_s) : nullptr;
        return back && back->isVisible();
    }

    // One of the ways back: Qt::Key_unknown stands for a click on the top screen's chevron.
    struct BackWay
    {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    static constexpr BackWay backWays[] = {{"the back chevron", Qt::Key_unknown, {}},
                                           {"Escape", Qt::Key_Escape, {}},
                                           {"Alt+Left", Qt::Key_Left, Qt::AltModifier},
                                           {"Ctrl+[", Qt::Key_BracketLeft, Qt::ControlModifier}};

    void goBack(const BackWay &way)
    {
        if (way.key == Qt::Key_unknown) {
            m_view.click(
                    m_view.findIn(qvariant_cast<QQuickItem *>(stack()->property("currentItem")),
                                  u"pushed-bar-back"_s));
        } else {
            m_view.press(way.key, way.modifiers);
        }
        settle();
    }

    PresentedSheets m_sheets;
    // The celebration stays until Escape closes it.
    TestSupport::DisplayTime m_displayTime;
    TestSupport::ViewHarness m_view;
    QQuickItem *m_root = nullptr;
};

// The control that pushed a screen goes with the screen beneath, or the keyboard stood on the
// stack already: the screen's title takes it, heard by the screen's name with nothing unnamed
// heard on the way, and Tab goes on from it into the screen.
TEST_F(PushedScreenTest, theKeyboardLeftOnTheStackGoesToThePushedScreensTitle)
{
    for (const char *pushing : {"push", "build"})
        for (const QString &before : {u"root-action"_s, u"stack"_s}) {
            SCOPED_TRACE(pushing);
            SCOPED_TRACE(before.toStdString());
            m_view.find(before)->forceActiveFocus();
            settle();
            m_view.screenReader().forget();
            call(pushing, u"first"_s);
            ASSERT_TRUE(TestSupport::runUntil([&] {
                const QQuickItem *focused = m_view.window().activeFocusItem();
                return focused && focused->objectName() == u"pushed-bar-title"_s;
            }));
            const QStringList heard
                    = m_view.screenReader().said().filter(QRegularExpression(u"^focus "_s));
            EXPECT_EQ(heard, QStringList {u"focus Heading: first"_s});
            // Tab goes on into the screen once it stands alone: its way back, then its controls.
            waitForStillStack();
            for (const QString &next : {u"pushed-bar-back"_s, u"first-action"_s}) {
                m_view.press(Qt::Key_Tab);
                const QQuickItem *focused = m_view.window().activeFocusItem();
                EXPECT_EQ(focused ? focused->objectName() : QString(), next);
            }
            goBack(backWays[0]);
            waitForStillStack();
        }
}

// A screen made in the background stays out of sight, the screen beneath it as it was, until it
// is whole, and then comes as a push brings it; asked for again meanwhile it is made once, and
// asked for another the last asked for comes. It goes with its way back.
TEST_F(PushedScreenTest, aScreenMadeInTheBackgroundComesWholeOnceAndTheLastAskedForComes)
{
    QQuickItem *shownStack = stack();
    const struct
    {
        const char *name;
        QStringList asked;
        QString comes;
        int cancelled;
    } cases[] = {
            {"asked once", {u"first"_s}, u"first"_s, 0},
            {"asked twice", {u"first"_s, u"first"_s}, u"first"_s, 0},
            {"asked for another", {u"first"_s, u"second"_s}, u"second"_s, 1},
    };
    for (const auto &test : cases) {
        SCOPED_TRACE(test.name);
        m_root->setProperty("cancelledBuilds", 0);
        for (const QString &name : test.asked) {
            QMetaObject::invokeMethod(m_root, "build", Q_ARG(QVariant, name));
            buildOneStep();
        }
        EXPECT_TRUE(shownStack->property("isBuilding").toBool());
        EXPECT_EQ(shownStack->property("depth").toInt(), 1);
        for (const QQuickItem *made : shownStack->childItems())
            EXPECT_FALSE(made->objectName() != u"root"_s && made->isVisible()) << made;

        waitForStillStack();
        EXPECT_FALSE(shownStack->property("isBuilding").toBool());
        EXPECT_EQ(shownStack->property("depth").toInt(), 2);
        EXPECT_EQ(top(), test.comes);
        EXPECT_TRUE(m_view.isShown(test.comes));
        EXPECT_EQ(m_root->property("cancelledBuilds").toInt(), test.cancelled);

        const QPointer<QQuickItem> shown
                = qvariant_cast<QQuickItem *>(shownStack->property("currentItem"));
        goBack(backWays[1]);
        waitForStillStack();
        EXPECT_EQ(top(), u"root"_s);
        EXPECT_FALSE(shown) << "the screen went with its way back";
    }
}

// A screen half made when the screen it was asked from goes back, or the stack is told to drop
// it, never comes: the stack stands as the way back or the drop left it, and nothing of the
// screen is left.
TEST_F(PushedScreenTest, aScreenHalfMadeIsDroppedByAWayBackOrACancelAndNeverComes)
{
    QQuickItem *shownStack = stack();
    for (const char *dropping : {"a way back", "a cancel"}) {
        SCOPED_TRACE(dropping);
        m_root->setProperty("cancelledBuilds", 0);
        const bool back = qstrcmp(dropping, "a way back") == 0;
        if (back)
            call("push", u"first"_s);
        QMetaObject::invokeMethod(m_root, "build", Q_ARG(QVariant, u"second"_s));
        buildOneStep();
        ASSERT_TRUE(shownStack->property("isBuilding").toBool());
        if (back)
            m_view.press(Qt::Key_Escape);
        else
            QMetaObject::invokeMethod(m_root, "cancelBuild");
        waitForStillStack();

        EXPECT_FALSE(shownStack->property("isBuilding").toBool());
        EXPECT_EQ(m_root->property("cancelledBuilds").toInt(), 1);
        EXPECT_EQ(top(), u"root"_s);
        EXPECT_EQ(shownStack->property("depth").toInt(), 1);
        EXPECT_FALSE(m_view.find(u"second"_s)) << "nothing of the dropped screen is left";
    }
}

TEST_F(PushedScreenTest, aScreenBroughtOverAnotherShowsItsWayBackAndTheRootNone)
{
    EXPECT_FALSE(showsBack(u"root"_s)) << "nothing is below the stack's root";
    call("push", u"first"_s);
    EXPECT_TRUE(showsBack(u"first"_s));
    EXPECT_EQ(m_view.findIn(m_view.find(u"first"_s), u"pushed-bar-title"_s)->property("text"),
              u"first"_s);

    call("pushHub");
    EXPECT_TRUE(showsBack(u"hub-root"_s))
            << "the root of a stack inside a pushed screen goes back from the screen around it";

    call("presentStack");
    EXPECT_TRUE(showsBack(u"sheet-pushed"_s));
}

TEST_F(PushedScreenTest, everyWayBackLeavesOneScreenAndNothingAtTheRoot)
{
    for (const BackWay &way : backWays) {
        SCOPED_TRACE(way.name);
        call("push", u"first"_s);
        call("push", u"second"_s);
        goBack(way);
        EXPECT_EQ(top(), u"first"_s);
        goBack(way);
        EXPECT_EQ(top(), u"root"_s);
    }
    m_view.press(Qt::Key_Escape);
    settle();
    EXPECT_EQ(top(), u"root"_s);
    EXPECT_EQ(stack()->property("depth").toInt(), 1);
}

TEST_F(PushedScreenTest, aSheetOverAPushedScreenTakesTheKeysFirst)
{
    call("push", u"first"_s);
    call("presentPlain");
    ASSERT_EQ(m_sheets.depth(), 1);

    m_view.press(Qt::Key_Left, Qt::AltModifier);
    m_view.press(Qt::Key_BracketLeft, Qt::ControlModifier);
    settle();
    EXPECT_EQ(top(), u"first"_s) << "the sheet covers the screen";
    EXPECT_EQ(m_sheets.depth(), 1);

    m_view.press(Qt::Key_Escape);
    settle();
    EXPECT_EQ(m_sheets.depth(), 0) << "the sheet on top closes first";
    EXPECT_EQ(top(), u"first"_s);

    m_view.press(Qt::Key_Escape);
    settle();
    EXPECT_EQ(top(), u"root"_s);
}

TEST_F(PushedScreenTest, withinASheetEscapeGoesBackBeforeTheSheetCloses)
{
    call("presentStack");
    ASSERT_EQ(m_sheets.depth(), 1);
    ASSERT_TRUE(m_view.find(u"sheet-pushed"_s));

    m_view.press(Qt::Key_Escape);
    settle();
    EXPECT_FALSE(m_view.find(u"sheet-pushed"_s));
    EXPECT_EQ(m_sheets.depth(), 1) << "the sheet stays while a screen in it went back";
    EXPECT_FALSE(showsBack(u"sheet-root"_s))
            << "the sheet's close bar is the way out of its root, not a second chevron";

    m_view.press(Qt::Key_Escape);
    settle();
    EXPECT_EQ(m_sheets.depth(), 0);
    EXPECT_EQ(top(), u"root"_s) << "nothing under the sheet went back";
}

TEST_F(PushedScreenTest, anOverlayThatTakesTheKeyboardKeepsEscapeForItself)
{
    call("pushCelebration");
    call("celebrate");
    ASSERT_TRUE(m_view.isShown(u"confetti-overlay"_s));
    m_view.press(Qt::Key_Escape);
    ASSERT_TRUE(TestSupport::runUntil([&] {
        settle();
        return top() != u"celebrating"_s
                || m_view.find(u"celebrating"_s)->property("dismissals").toInt() == 1;
    }));
    ASSERT_EQ(top(), u"celebrating"_s) << "Escape closed the celebration, not the screen";

    m_view.press(Qt::Key_Escape);
    settle();
    EXPECT_EQ(top(), u"root"_s);
}

// A screen half made when the stack making it goes (its section or sheet closing) goes with the
// stack, and what was made of it with it.
TEST_F(PushedScreenTest, aScreenHalfMadeGoesWithTheStackMakingIt)
{
    call("showSpareStack");
    QQuickItem *spareStack = m_view.find(u"spare-stack"_s);
    ASSERT_TRUE(spareStack);
    QMetaObject::invokeMethod(m_root, "buildOnSpareStack", Q_ARG(QVariant, u"spare-pushed"_s));
    // Until the screen stands, hidden, on the stack's place, and is not whole yet.
    QList<QPointer<QQuickItem>> halfMade;
    while (halfMade.isEmpty() && spareStack->property("isBuilding").toBool()) {
        buildOneStep();
        for (QQuickItem *made : spareStack->childItems()) {
            if (made->objectName() != u"spare-root"_s && !made->isVisible())
                halfMade.append(made);
        }
    }
    ASSERT_FALSE(halfMade.isEmpty()) << "the screen is made on the stack's place";
    ASSERT_TRUE(spareStack->property("isBuilding").toBool());

    call("dropSpareStack");

    EXPECT_FALSE(m_view.find(u"spare-stack"_s));
    for (const QPointer<QQuickItem> &made : halfMade)
        EXPECT_FALSE(made) << "nothing of the half-made screen is left";
    EXPECT_EQ(top(), u"root"_s) << "the window's own stack is untouched";
    EXPECT_FALSE(m_view.find(u"spare-pushed"_s));
}

} // namespace PushedScreenTests

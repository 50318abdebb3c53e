#include "TestSupport/QtPrinters.h"
#include "TestSupport/RunTask.h"
#include "Views/ViewHarness.h"

#include "Platform/UserDefaults.h"
#include "Shared/AppTranslator.h"
#include "Shared/LanguageTest.h"
#include "ViewModels/Components/SpendConfirmation.h"
#include "ViewModels/Components/Theme.h"
#include "ViewModels/Window/PresentedSheets.h"
#include "ViewModels/Window/SheetChromeModel.h"

#include <QPointer>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// A window with a sheet host and its kinds of sheet content: plain, titled "Done", a form, one
// that closes itself, one that closes itself by a control it declares on its last page only, and
// one whose Delete closes it.
constexpr auto sheetHostWindowSource = R"(
    import QtQuick
    import QtQuick.Controls
    import Pelfin
    Item {
        anchors.fill: parent
        property alias host: host
        property PresentedSheets sheets
        property int dismissals: 0
        WindowLayout.presentedSheets: sheets

        // A sheet of the kind, presented from a place `from` sheets enclose.
        function present(kind, from) {
            const content = kind === "own" ? ownSheet : kind === "done" ? doneSheet
                          : kind === "form" ? formSheet : kind === "paged" ? pagedSheet
                          : kind === "confirm" ? confirmSheet : plainSheet
            return host.present(from, content, {}, () => dismissals += 1)
        }

        // What the window shows under its sheets: first, when made, a list of entries whose
        // second is selected; then a card that Tab reaches, which, unlike
        // the style's controls, does not know why it has the focus; then two screens that hold
        // the keyboard for their controls, one with a control and one with none under a bar of
        // its own.
        property bool showsEntries: false
        Column {
            Loader {
                active: showsEntries
                sourceComponent: ListView {
                    width: 80; height: 60
                    interactive: false
                    model: ["Home", "Budgets"]
                    // Rows that Tab reaches (a style's control as a row breaks Qt 6.4's
                    // teardown of a list a loader made, while a screen reader listens).
                    delegate: Item {
                        required property int index
                        required property string modelData
                        width: 80; height: 30
                        activeFocusOnTab: true
                        Accessible.role: Accessible.Button
                        Accessible.name: modelData
                        Accessible.focusable: true
                        Accessible.selected: index === 1
                    }
                }
            }
            Rectangle {
                objectName: "behind-first"
                width: 80; height: 30
                color: "transparent"
                TapArea { name: "First" }
            }
            DialogButton { objectName: "behind-second"; text: "Second" }
            FocusScope {
                objectName: "behind-screen"
                width: 80; height: 30
                Accessible.role: Accessible.Pane
                Accessible.name: "Home"
                DialogButton { text: "Third" }
            }
            Column {
                DialogButton { objectName: "behind-empty-screen-bar"; text: "Refresh" }
                FocusScope {
                    objectName: "behind-empty-screen"
                    width: 80; height: 30
                    Accessible.role: Accessible.Pane
                    Accessible.name: "Loading"
                }
            }
        }

        Component {
            id: plainSheet
            FitsContent {
                objectName: "plain-content"
                Text {
                    objectName: "depth-" + WindowLayout.sheetDepth
                    text: "Sheet at depth " + WindowLayout.sheetDepth
                    color: Theme.palette.text
                    padding: 20
                    height: 150
                }
            }
        }
        Component {
            id: doneSheet
            Item {
                Item { Sheet.cancelTitle: SheetClose.Done }
            }
        }
        Component {
            id: formSheet
            FitsContent {
                Column {
                    padding: 20
                    spacing: 12
                    AppTextField { objectName: "sheet-field"; label: "Name"; autofocuses: true }
                    DialogButton {
                        objectName: "sheet-more"
                        text: "More"
                        onClicked: more.open()
                        Popup {
                            id: more
                            focus: true
                            contentItem: Column {
                                DialogButton { objectName: "popup-first"; text: "One" }
                                DialogButton { objectName: "popup-second"; text: "Two" }
                            }
                        }
                    }
                    DialogButton { objectName: "sheet-action"; text: "Save" }
                }
            }
        }
        Component {
            id: confirmSheet
            FitsContent {
                DialogButton {
                    objectName: "confirm-delete"
                    text: "Delete"
                    isDestructive: true
                    onClicked: host.topmost.dismiss()
                }
            }
        }
        Component {
            id: ownSheet
            Item { Sheet.closesItself: true }
        }
        Component {
            id: pagedSheet
            Item {
                id: pages
                property bool onLastPage: false
                Sheet.closesItself: true
                Column {
                    DialogButton {
                        objectName: "paged-hidden-done"
                        text: "Done"
                        visible: false
                        Sheet.closesSheet: true
                    }
                    DialogButton {
                        objectName: "paged-next"
                        text: pages.onLastPage ? "Done" : "Next"
                        Sheet.closesSheet: pages.onLastPage
                        onClicked: {
                            if (pages.onLastPage)
                                host.topmost.dismiss()
                            else
                                pages.onLastPage = true
                        }
                    }
                }
            }
        }
        SheetHost { id: host }
    })";

class SheetHostTest : public LanguageTest
{
protected:
    void SetUp() override
    {
        LanguageTest::SetUp();
        AppTranslator::shared()->refresh();
        m_root = m_view.loadSource(sheetHostWindowSource,
                                   {{u"sheets"_s, QVariant::fromValue(&m_sheets)}}, {800, 900});
        ASSERT_TRUE(m_root);
    }
    void TearDown() override
    {
        storeChoice(u"system"_s);
        AppTranslator::shared()->refresh();
        Theme::shared()->update();
        LanguageTest::TearDown();
    }

    // A sheet presented from the window, or from a sheet when `from` is its depth.
    QQuickItem *present(const QString &kind, int from = 0)
    {
        QVariant sheet;
        QMetaObject::invokeMethod(m_root, "present", Q_RETURN_ARG(QVariant, sheet),
                                  Q_ARG(QVariant, kind), Q_ARG(QVariant, from));
        settle();
        return qvariant_cast<QQuickItem *>(sheet);
    }

    // Also deletes the sheets that were closed, as the event loop would.
    void settle()
    {
        m_view.settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    int dismissals() const { return m_root->property("dismissals").toInt(); }

    QQuickItem *topmost() const
    {
        return m_root->property("host")
                .value<QQuickItem *>()
                ->property("topmost")
                .value<QQuickItem *>();
    }

    static QQuickItem *wayOut(QQuickItem *sheet)
    {
        QQuickItem *control = nullptr;
        QMetaObject::invokeMethod(sheet, "wayOut", Q_RETURN_ARG(QQuickItem *, control));
        return control;
    }

    PresentedSheets m_sheets;
    TestSupport::ViewHarness m_view;
    QQuickItem *m_root = nullptr;
};

TEST_F(SheetHostTest, aCloseRequestClosesOnlyTheTopSheet)
{
    present(u"plain"_s);
    present(u"plain"_s, 1);
    EXPECT_EQ(m_sheets.depth(), 2);
    EXPECT_TRUE(m_view.find(u"depth-1"_s));
    EXPECT_TRUE(m_view.find(u"depth-2"_s)) << "a sheet presented from a sheet is one level deeper";
    m_view.screenshot(u"SheetHost-stacked-light"_s);

    m_sheets.requestClose();
    settle();
    EXPECT_EQ(m_sheets.depth(), 1);
    EXPECT_TRUE(m_view.find(u"depth-1"_s));
    EXPECT_FALSE(m_view.find(u"depth-2"_s));
    EXPECT_EQ(dismissals(), 1);

    m_sheets.requestClose();
    settle();
    EXPECT_EQ(m_sheets.depth(), 0);
    EXPECT_EQ(dismissals(), 2);
}

TEST_F(SheetHostTest, endingEverySheetTakesTheShownAndTheWaitingAwayWithoutTellingWhoPresentedThem)
{
    present(u"plain"_s);
    present(u"plain"_s, 1);
    // Presented from the window while two sheets cover it: it waits.
    present(u"done"_s);
    ASSERT_EQ(m_sheets.depth(), 2);
    ASSERT_TRUE(m_sheets.covers(0));

    m_sheets.endAll();
    settle();
    EXPECT_EQ(m_sheets.depth(), 0);
    EXPECT_FALSE(m_view.find(u"depth-1"_s));
    EXPECT_FALSE(m_view.find(u"depth-2"_s));
    EXPECT_EQ(topmost(), nullptr) << "the one that waited never comes up";
    EXPECT_FALSE(m_sheets.covers(0));
    EXPECT_EQ(dismissals(), 0);
}

// A sign-out may end a sheet whose content is still being made between frames: what is made
// goes with the sheet, and nothing runs for the sheet gone.
TEST_F(SheetHostTest, endingASheetWhileItsContentIsBeingMadeLeavesNothingOfIt)
{
    QVariant sheet;
    QMetaObject::invokeMethod(m_root, "present", Q_RETURN_ARG(QVariant, sheet),
                              Q_ARG(QVariant, u"plain"_s), Q_ARG(QVariant, 0));

    // Before the window's next frame has made any of it.
    m_sheets.endAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    while (m_view.buildPiece()) { }
    settle();
    EXPECT_EQ(m_sheets.depth(), 0);
    EXPECT_EQ(topmost(), nullptr);
    EXPECT_FALSE(m_view.find(u"depth-1"_s));
}

TEST_F(SheetHostTest, aSheetThatClosesItselfRefusesCloseRequestsAndEscape)
{
    present(u"plain"_s);
    present(u"own"_s, 1);
    EXPECT_FALSE(
            m_view.find(u"sheet-2"_s)->findChild<QQuickItem *>(u"sheet-close-bar"_s)->isVisible());

    m_sheets.requestClose();
    QTest::keyClick(&m_view.window(), Qt::Key_Escape);
    settle();
    EXPECT_EQ(m_sheets.depth(), 2) << "nothing closes, not even the sheet beneath";
}

// What drives the application from outside finds each sheet's own way out: the close bar's
// button, or the control shown now that a sheet closing itself declares, and none where it
// shows none.
TEST_F(SheetHostTest, theTopSheetNamesTheControlThatLeavesIt)
{
    QQuickItem *plain = present(u"plain"_s);
    EXPECT_EQ(topmost(), plain);
    EXPECT_EQ(wayOut(plain), m_view.find(u"sheet-close-button"_s));

    QQuickItem *own = present(u"own"_s, 1);
    EXPECT_EQ(topmost(), own);
    EXPECT_EQ(wayOut(own), nullptr) << "it declares no way out";

    QQuickItem *paged = present(u"paged"_s, 2);
    EXPECT_EQ(topmost(), paged);
    EXPECT_EQ(wayOut(paged), nullptr) << "a hidden control is no way out, nor is Next";
    m_view.click(u"paged-next"_s);
    EXPECT_EQ(wayOut(paged), m_view.find(u"paged-next"_s)) << "Done on the last page is";

    m_view.click(wayOut(paged));
    settle();
    EXPECT_EQ(m_sheets.depth(), 2);
    EXPECT_EQ(topmost(), own);

    // One presented from the window while sheets cover it waits: the top is still the one shown.
    QQuickItem *waiting = present(u"plain"_s, 0);
    EXPECT_EQ(topmost(), own) << "a sheet waiting for its turn stands nowhere yet";
    QMetaObject::invokeMethod(own, "dismiss");
    settle();
    EXPECT_EQ(topmost(), plain);
    m_view.click(wayOut(plain));
    settle();
    EXPECT_EQ(topmost(), waiting);
}

// A sheet that closes itself takes Escape on the way out it shows, as a click on it; where it
// shows none (Next is no way out), Escape does nothing.
TEST_F(SheetHostTest, escapePressesTheWayOutASheetClosingItselfShows)
{
    present(u"plain"_s);
    present(u"paged"_s, 1);
    QTest::keyClick(&m_view.window(), Qt::Key_Escape);
    settle();
    EXPECT_EQ(m_sheets.depth(), 2) << "no way out shows yet";
    EXPECT_TRUE(m_view.isShown(u"paged-next"_s));

    m_view.click(u"paged-next"_s);
    QTest::keyClick(&m_view.window(), Qt::Key_Escape);
    settle();
    EXPECT_EQ(m_sheets.depth(), 1) << "Escape pressed Done";
    EXPECT_TRUE(m_view.find(u"depth-1"_s));
}

TEST_F(SheetHostTest, escapeClosesTheTopSheet)
{
    present(u"plain"_s);
    present(u"plain"_s, 1);
    QTest::keyClick(&m_view.window(), Qt::Key_Escape);
    settle();
    EXPECT_EQ(m_sheets.depth(), 1);
    EXPECT_TRUE(m_view.find(u"depth-1"_s));
}

// The top sheet holds the keyboard: its form's field takes the focus as it opens, Tab and Backtab
// go round the sheet's controls and never reach the window under it, and once the sheet has
// gone the keyboard is back on the control that opened it, ring and all.
TEST_F(SheetHostTest, theTopSheetKeepsTheKeyboardAndHandsItBack)
{
    m_view.activate();
    m_view.press(Qt::Key_Tab);
    m_view.press(Qt::Key_Tab);
    ASSERT_EQ(m_view.ringedControls(), QStringList {u"behind-second"_s});

    present(u"form"_s);
    ASSERT_TRUE(TestSupport::runUntil([&] {
        return m_view.find(u"sheet-field"_s)
                && m_view.find(u"sheet-field"_s)->property("isFocused").toBool();
    })) << "the form's first field has the keyboard";
    EXPECT_EQ(m_view.ringedControls(), QStringList()) << "the ring waits for the keyboard";

    const QStringList round {u"sheet-more"_s, u"sheet-action"_s, u"sheet-close-button"_s,
                             u"text-field-box"_s, u"sheet-more"_s};
    for (const QString &control : round) {
        m_view.press(Qt::Key_Tab);
        EXPECT_EQ(m_view.ringedControls(), QStringList {control});
    }
    for (const QString &control : {u"text-field-box"_s, u"sheet-close-button"_s}) {
        m_view.press(Qt::Key_Backtab);
        EXPECT_EQ(m_view.ringedControls(), QStringList {control});
    }

    // A pop-up the sheet opens, over the window, keeps the keyboard it takes.
    m_view.press(Qt::Key_Backtab);
    m_view.press(Qt::Key_Backtab);
    ASSERT_EQ(m_view.ringedControls(), QStringList {u"sheet-more"_s});
    m_view.press(Qt::Key_Space);
    ASSERT_TRUE(m_view.waitFor(u"popup-first"_s));
    for (const QString &control : {u"popup-first"_s, u"popup-second"_s}) {
        m_view.press(Qt::Key_Tab);
        EXPECT_EQ(m_view.ringedControls(), QStringList {control});
    }
    m_view.press(Qt::Key_Escape);
    settle();
    EXPECT_FALSE(m_view.isShown(u"popup-first"_s));
    EXPECT_EQ(m_sheets.depth(), 1) << "Escape closed the pop-up, not the sheet";
    m_view.press(Qt::Key_Tab);
    EXPECT_EQ(m_view.ringedControls(), QStringList {u"sheet-action"_s});

    m_view.press(Qt::Key_Escape);
    settle();
    EXPECT_EQ(m_sheets.depth(), 0);
    EXPECT_EQ(m_view.ringedControls(), QStringList {u"behind-second"_s});
    EXPECT_TRUE(m_view.find(u"behind-second"_s)->hasActiveFocus());
}

// Clicking the way out of a sheet gives the keyboard back to the control that opened it, and a
// screen reader hears only that: a click that gave the keyboard to the way out first would have
// the reader announce a button as it goes, with no name left to read.
TEST_F(SheetHostTest, aClickedWayOutHandsTheKeyboardBackWithoutTakingItFirst)
{
    const struct
    {
        const char *name;
        QString kind;
        QString wayOut;
    } cases[] = {
            {"the close bar's button", u"plain"_s, u"sheet-close-button"_s},
            {"a control the sheet declares", u"paged"_s, u"paged-next"_s},
            {"a button of the content that closes it", u"confirm"_s, u"confirm-delete"_s},
    };
    m_view.activate();
    for (const auto &[name, kind, wayOut] : cases) {
        SCOPED_TRACE(name);
        m_view.click(u"behind-second"_s);
        QQuickItem *sheet = present(kind);
        ASSERT_TRUE(sheet);
        // The paged sheet's control closes it on its last page.
        sheet->property("contentItem").value<QQuickItem *>()->setProperty("onLastPage", true);
        settle();
        m_view.screenReader().forget();
        m_view.click(wayOut);
        settle();
        ASSERT_EQ(m_sheets.depth(), 0);
        EXPECT_TRUE(m_view.find(u"behind-second"_s)->hasActiveFocus());
        EXPECT_EQ(m_view.screenReader().said(), QStringList {u"focus Button: Second"_s});
    }
}

// A sheet the application showed by itself, or one whose opener has gone by the time it closes,
// hands the keyboard to a control the user can act on, never to nothing nor to a screen, and a
// screen reader hears where it went: the first control of the screen that had the keyboard, else
// the window's first (not the bar over the screen), where a list's row stands for the list's
// selected row.
TEST_F(SheetHostTest, aSheetWithoutItsOpenerHandsTheKeyboardToAControl)
{
    const struct
    {
        const char *name;
        QString before; // What has the keyboard as the sheet comes: clicked, or focused.
        bool clicked;
        bool showsEntries;
        QString heard;
    } cases[] = {
            {"shown by the application over nothing", {}, false, false, u"focus Button: First"_s},
            {"its opener hidden while it stood", u"behind-second"_s, true, false,
             u"focus Button: First"_s},
            {"shown over a screen that had the keyboard", u"behind-screen"_s, false, false,
             u"focus Button: Third"_s},
            {"shown over a screen with no control under a bar, after a list",
             u"behind-empty-screen"_s, false, true, u"focus Button: Budgets"_s},
    };
    m_view.activate();
    for (const auto &[name, before, clicked, showsEntries, heard] : cases) {
        SCOPED_TRACE(name);
        m_root->setProperty("showsEntries", showsEntries);
        m_view.window().contentItem()->forceActiveFocus();
        QQuickItem *opener = before.isEmpty() ? nullptr : m_view.find(before);
        if (clicked)
            m_view.click(opener);
        else if (opener)
            opener->forceActiveFocus();
        ASSERT_TRUE(present(u"plain"_s));
        if (clicked)
            opener->setVisible(false);
        m_view.screenReader().forget();
        m_view.click(u"sheet-close-button"_s);
        settle();
        ASSERT_EQ(m_sheets.depth(), 0);
        EXPECT_TRUE(TestSupport::runUntil([&] { return !m_view.screenReader().said().isEmpty(); }));
        EXPECT_EQ(m_view.screenReader().said(), QStringList {heard});
        if (opener)
            opener->setVisible(true);
    }
}

TEST_F(SheetHostTest, theCloseButtonReadsTheDeclaredTitleInTheChosenLanguage)
{
    present(u"done"_s);
    EXPECT_EQ(m_view.text(u"sheet-close-button"_s), u"Done"_s);
    storeChoice(u"es"_s);
    m_view.settle();
    EXPECT_EQ(m_view.text(u"sheet-close-button"_s), u"Listo"_s);

    m_view.click(u"sheet-close-button"_s);
    EXPECT_EQ(m_sheets.depth(), 0);
    EXPECT_EQ(dismissals(), 1);
}

// Every sheet's content stands the same margin under its top edge, so that titles stand alike.
TEST_F(SheetHostTest, aSheetIsAsTallAsItsContentItsMarginAndItsBar)
{
    QQuickItem *sheet = present(u"plain"_s);
    const auto *panel = sheet->findChild<QQuickItem *>(u"sheet-panel"_s);
    const auto *bar = sheet->findChild<QQuickItem *>(u"sheet-close-bar"_s);
    const auto *content = sheet->property("contentItem").value<QQuickItem *>();
    ASSERT_TRUE(panel && bar && content);
    // 150 of content is raised to the 200 a sheet takes at least, before the bar is added.
    const double inset = SheetChromeModel::topInset();
    EXPECT_EQ(panel->height(), std::ceil(std::max(150 + inset + bar->height(), 200.0)));
    EXPECT_EQ(panel->width(), 600);
    EXPECT_EQ(content->mapToItem(panel, QPointF()).y(), inset);
}

// A flag and the values its sheet is made with, bound to the same change, in both orders of
// declaration: whichever binding settles first, the sheet shows the value that raised the flag.
// The two flags rise together, so their sheets come one after the other.
constexpr auto flagSheetsSource = R"(
    import QtQuick
    import Pelfin
    Item {
        id: root
        anchors.fill: parent
        property string chosen
        property PresentedSheets sheets
        WindowLayout.presentedSheets: sheets

        component Chosen: FitsContent {
            id: chosenContent
            property string title
            Text {
                objectName: "chosen-" + chosenContent.title
                text: chosenContent.title
                height: 150
            }
        }
        FlagSheet {
            host: host
            shown: root.chosen !== ""
            content: Chosen {}
            contentProperties: ({ title: root.chosen + "-flag-first" })
        }
        FlagSheet {
            host: host
            contentProperties: ({ title: root.chosen + "-values-first" })
            content: Chosen {}
            shown: root.chosen !== ""
        }
        SheetHost { id: host }
    })";

TEST(FlagSheetTest, aSheetIsMadeWithTheValuesThatRaisedItsFlag)
{
    PresentedSheets sheets;
    TestSupport::ViewHarness view;
    QQuickItem *root
            = view.loadSource(flagSheetsSource, {{u"sheets"_s, QVariant::fromValue(&sheets)}});
    ASSERT_TRUE(root);
    for (const QString &chosen : {u"budget-7"_s, u"goal-3"_s}) {
        SCOPED_TRACE(chosen.toStdString());
        root->setProperty("chosen", chosen);
        view.settle();
        // Each in its turn, in whichever order the flags were followed.
        QStringList shown;
        for (int turn = 0; turn < 2; ++turn) {
            EXPECT_EQ(sheets.depth(), 1);
            for (const QString &order : {u"-flag-first"_s, u"-values-first"_s}) {
                if (view.isShown(u"chosen-"_s + chosen + order))
                    shown.append(order);
            }
            sheets.requestClose();
            view.settle();
        }
        shown.sort();
        EXPECT_EQ(shown, QStringList({u"-flag-first"_s, u"-values-first"_s}));

        EXPECT_EQ(sheets.depth(), 0);
        root->setProperty("chosen", QString());
        view.settle();
    }
}

// Rows whose press opens a sheet for the row's item, and a sheet that may stand over them.
constexpr auto itemSheetsSource = R"(
    import QtQuick
    import Pelfin
    Item {
        id: root
        anchors.fill: parent
        property PresentedSheets sheets
        property alias host: host
        property int dismissals: 0
        // What the sheet was made with once the press's handler had run.
        property string madeInPress
        WindowLayout.presentedSheets: sheets

        component Chosen: FitsContent {
            id: chosenContent
            property string title
            property string kind
            property QtObject model: null
            Text {
                objectName: "chosen-" + chosenContent.kind + "-" + chosenContent.title
                text: chosenContent.title
                height: 150
            }
        }
        Column {
            Repeater {
                model: ["budget-7", "goal-3"]
                DialogButton {
                    required property string modelData
                    objectName: "row-" + modelData
                    text: modelData
                    onClicked: {
                        root.itemSheet.open({ title: modelData })
                        root.madeInPress = root.itemSheet.sheet?.contentProperties.title ?? ""
                    }
                }
            }
        }
        // The declaration, in a screen that can go.
        property alias keepsDeclaration: declaration.active
        readonly property ItemSheet itemSheet: declaration.item?.itemSheet ?? null
        Loader {
            id: declaration
            sourceComponent: Item {
                property alias itemSheet: itemSheet
                ItemSheet {
                    id: itemSheet
                    host: root.host
                    content: Chosen {}
                    contentProperties: ({ kind: "item", title: "none" })
                    onDismissed: root.dismissals += 1
                }
            }
        }
        // A sheet the window presents by itself.
        function presentOther() {
            return host.present(0, otherSheet, { kind: "other", title: "window" })
        }
        Component {
            id: otherSheet
            Chosen {}
        }
        SheetHost { id: host }
    })";

class ItemSheetTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_root = m_view.loadSource(itemSheetsSource,
                                   {{u"sheets"_s, QVariant::fromValue(&m_sheets)}}, {600, 500});
        ASSERT_TRUE(m_root);
    }
    void settle()
    {
        m_view.settle();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QObject *itemSheet() const { return m_root->property("itemSheet").value<QObject *>(); }
    int dismissals() const { return m_root->property("dismissals").toInt(); }

    PresentedSheets m_sheets;
    TestSupport::ViewHarness m_view;
    QQuickItem *m_root = nullptr;
};

// Each row's press presents the sheet with that row's item from its handler, over what every
// sheet of the declaration is made with; the keyboard goes back to the row once it has gone.
TEST_F(ItemSheetTest, aPressPresentsTheSheetWithItsItemInItsOwnHandler)
{
    m_view.activate();
    for (const QString &item : {u"goal-3"_s, u"budget-7"_s}) {
        SCOPED_TRACE(item.toStdString());
        m_view.click(u"row-"_s + item);
        EXPECT_EQ(m_root->property("madeInPress").toString(), item);
        EXPECT_EQ(m_view.presentedSheetProperties().value(u"title"_s).toString(), item);
        settle();
        EXPECT_EQ(m_sheets.depth(), 1);
        EXPECT_TRUE(m_view.isShown(u"chosen-item-"_s + item));

        m_view.press(Qt::Key_Escape);
        settle();
        EXPECT_EQ(m_sheets.depth(), 0);
        EXPECT_EQ(itemSheet()->property("sheet").value<QObject *>(), nullptr);
        EXPECT_TRUE(m_view.find(u"row-"_s + item)->hasActiveFocus());
    }
    EXPECT_EQ(dismissals(), 2);
}

// One sheet at a time: a second open while the first stands leaves the first as it is.
TEST_F(ItemSheetTest, anOpenWhileTheSheetStandsLeavesItAsItIs)
{
    m_view.click(u"row-budget-7"_s);
    QObject *first = itemSheet()->property("sheet").value<QObject *>();
    // The sheet keeps the pointer from the rows: the next comes as a menu command would.
    const QVariant goal = QVariantMap {{u"title"_s, u"goal-3"_s}};
    QMetaObject::invokeMethod(itemSheet(), "open", Q_ARG(QVariant, goal));
    EXPECT_EQ(itemSheet()->property("sheet").value<QObject *>(), first);
    settle();
    EXPECT_EQ(m_sheets.depth(), 1);
    EXPECT_TRUE(m_view.isShown(u"chosen-item-budget-7"_s));
    EXPECT_FALSE(m_view.find(u"chosen-item-goal-3"_s));
}

// Opened while another sheet covers the rows, the sheet waits for its turn, and shows once that
// one has gone.
TEST_F(ItemSheetTest, aSheetOpenedUnderAnotherWaitsForItsTurn)
{
    m_view.click(u"row-budget-7"_s);
    settle();
    QObject *first = itemSheet()->property("sheet").value<QObject *>();
    ASSERT_TRUE(first);
    // The window's own sheet waits under the first, and shows as it goes; the rows' sheet,
    // opened again meanwhile, waits under the window's.
    QVariant other;
    QMetaObject::invokeMethod(m_root, "presentOther", Q_RETURN_ARG(QVariant, other));
    settle();
    QMetaObject::invokeMethod(first, "dismiss");
    settle();
    ASSERT_TRUE(m_view.isShown(u"chosen-other-window"_s));
    const QVariant goal = QVariantMap {{u"title"_s, u"goal-3"_s}};
    QMetaObject::invokeMethod(itemSheet(), "open", Q_ARG(QVariant, goal));
    settle();
    EXPECT_FALSE(m_view.isShown(u"chosen-item-goal-3"_s)) << "waits under the window's sheet";
    QMetaObject::invokeMethod(qvariant_cast<QObject *>(other), "dismiss");
    settle();
    EXPECT_TRUE(m_view.isShown(u"chosen-item-goal-3"_s));
    EXPECT_EQ(m_sheets.depth(), 1);
}

// The sheet goes with the declaration, and no one hears of it going.
TEST_F(ItemSheetTest, theSheetGoesWithItsDeclarationUnheard)
{
    m_view.click(u"row-goal-3"_s);
    settle();
    ASSERT_EQ(m_sheets.depth(), 1);
    m_root->setProperty("keepsDeclaration", false);
    settle();
    EXPECT_EQ(m_sheets.depth(), 0);
    EXPECT_EQ(dismissals(), 0);
}

// A sheet's own model: openModel() presents the sheet with it and hands it the sheet, so that
// once let go of it lives until the sheet has gone; while the sheet stands another presents
// nothing and says so.
TEST_F(ItemSheetTest, aSheetsOwnModelLivesUntilTheSheetHasGone)
{
    const auto openModel = [this](QObject *model) {
        bool opened = false;
        QMetaObject::invokeMethod(itemSheet(), "openModel", Q_RETURN_ARG(bool, opened),
                                  Q_ARG(QVariant, QVariant::fromValue(model)));
        return opened;
    };
    QPointer<SpendConfirmation> model = new SpendConfirmation(u"first"_s, 1, 1, nullptr);
    ASSERT_TRUE(openModel(model));
    EXPECT_EQ(m_view.presentedSheetProperties().value(u"model"_s).value<QObject *>(), model.data());
    SpendConfirmation other(u"second"_s, 1, 1, nullptr);
    EXPECT_FALSE(openModel(&other));
    settle();
    EXPECT_EQ(m_sheets.depth(), 1);

    model->release();
    settle();
    EXPECT_TRUE(model) << "went while its sheet stood";
    QMetaObject::invokeMethod(itemSheet(), "dismiss");
    EXPECT_TRUE(TestSupport::runUntil([&] {
        settle();
        return !model;
    })) << "outlived its sheet";
    EXPECT_EQ(m_sheets.depth(), 0);
}

TEST_F(SheetHostTest, twoStackedSheetsInDarkAppearance)
{
    ASSERT_TRUE(UserDefaults::standard()->set(u"appColorScheme"_s, u"dark"_s));
    Theme::shared()->update();
    present(u"plain"_s);
    present(u"done"_s, 1);
    m_view.screenshot(u"SheetHost-stacked-dark"_s);
    EXPECT_EQ(m_sheets.depth(), 2);
}

} // namespace

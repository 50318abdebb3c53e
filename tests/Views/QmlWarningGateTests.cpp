/*
 * Checks the rules that decide which Qt messages count as QML faults and turn into test failures.
 * The first two tests go through a real ViewHarness: one shows a view that prints an unexpected
 * warning, the other expects a warning that never comes, and each must produce a test failure. The
 * last two load no view and pass literal text to the classifiers, one taking severity, category
 * and message apart, the other a whole printed line. Their tables pair messages that must count
 * with close neighbours that must not.
 */
#include "TestSupport/QmlFaults.h"
#include "TestSupport/QmlWarningGate.h"
#include "Views/ViewHarness.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <utility>

using namespace Qt::StringLiterals;

namespace {

// A binding that throws only prints a warning: the Item is still created, so without the gate a
// test showing this view could pass.
TEST(QmlWarningGateTest, aViewThatMeetsNullFailsTheTestThatShowedIt)
{
    // The macro catches failures raised inside the block on this thread and demands exactly one
    // non-fatal failure containing the given text. Here `sheet` is null, so evaluating
    // `sheet.width` makes the engine print a TypeError ending in "of null". A second warning from
    // this QML would break the test too.
    EXPECT_NONFATAL_FAILURE(
            {
                TestSupport::ViewHarness view;
                view.loadSource(R"(
                    import QtQuick
                    Item {
                        property Item sheet: null
                        width: sheet.width
                    })");
            },
            "of null");
}

TEST(QmlWarningGateTest, anExpectedRefusalMustCome)
{
    // A bare Item prints nothing, so the expectation stays unmet. The view is declared inside the
    // block so that it is destroyed before the macro counts failures; moved outside, anything
    // reported at its destruction would come too late to be caught.
    EXPECT_NONFATAL_FAILURE(
            {
                TestSupport::ViewHarness view;
                view.expectQmlWarning(u"must be a Transaction"_s);
                view.loadSource("import QtQuick\nItem {}");
            },
            "never printed the expected \"must be a Transaction\"");
}

TEST(QmlWarningGateTest, onlyWhatQmlAndQtQuickSayIsAFault)
{
    struct Case
    {
        // Severity can decide alone: "qt.quick.layouts" is a fault as a warning but not as
        // information.
        QtMsgType type;
        // Qt's name for the logging category; "default" is what a plain qWarning() gets, so it
        // says nothing about the origin.
        const char *category;
        // Under "default" only this text can tell a fault from a platform note: "QQuickWindow:
        // possible..." counts, "This plugin does not support raise()" does not.
        QString message;
        bool isFault;
    };
    const Case cases[] = {
            // The QML engine: script errors, contexts, components, bindings, a view's console.
            {QtWarningMsg, "qml",
             u"qrc:/qt/qml/Pelfin/X.qml:26: TypeError: Cannot read property 'dismissed' of null"_s,
             true},
            {QtWarningMsg, "default", u"QQmlContext: Cannot set property on internal context."_s,
             true},
            {QtWarningMsg, "default",
             u"QQmlComponent: Cannot create new component instance before completing the previous"_s,
             true},
            {QtWarningMsg, "qt.qml.binding",
             u"QML Text: Binding loop detected for property \"width\""_s, true},
            {QtCriticalMsg, "js", u"Error: oops"_s, true},
            {QtWarningMsg, "default",
             u"file:///x/View.qml:3:5: Unable to assign [undefined] to QString"_s, true},
            {QtWarningMsg, "default", u"<Unknown File>: QML Item: Cannot anchor to a null item."_s,
             true},
            // Qt Quick Layouts, with and without the place of the layout.
            {QtWarningMsg, "default", u"QGridLayoutEngine::addItem: Cell (0, 0) already taken"_s,
             true},
            {QtWarningMsg, "default",
             u"Qt Quick Layouts: Detected recursive rearrange. Aborting after two iterations."_s,
             true},
            {QtWarningMsg, "default",
             u"qrc:/qt/qml/Pelfin/Insights/InsightLinkCard.qml:36:9: QML RowLayout: Qt Quick Layouts: Polish loop detected. Aborting after two iterations."_s,
             true},
            {QtWarningMsg, "default", u"Layout: invalid column span: 0"_s, true},
            {QtWarningMsg, "qt.quick.layouts", u"a layout's own complaint"_s, true},
            // Qt Quick's items and windows, Controls and the scene graph.
            {QtWarningMsg, "default", u"QQuickWindow: possible QQuickItem::polish() loop"_s, true},
            {QtWarningMsg, "default",
             u"QQuickItem::stackBefore: Cannot stack before 0x0, which must be a sibling"_s, true},
            {QtWarningMsg, "default",
             u"TableView::forceLayout(): Cannot do an immediate re-layout during an ongoing layout!"_s,
             true},
            {QtWarningMsg, "qt.quick.controls.popup", u"a popup's complaint"_s, true},
            {QtWarningMsg, "default", u"QSGTexture: the texture is gone"_s, true},
            {QtWarningMsg, "qt.scenegraph.renderloop", u"a render loop's complaint"_s, true},
            {QtWarningMsg, "qt.shape.time.sync", u"a shape's complaint"_s, true},
            // What the desktop's bridge says of what a view handed a reader.
            {QtWarningMsg, "qt.accessibility.atspi",
             u"ValueChanged event and no ValueInterface or ComboBox: QAccessibleInterface(0x1 role=Client)"_s,
             true},
            // What the painting classes say of what a view or a shape gave them to draw.
            {QtWarningMsg, "default",
             u"QGradient::setColorAt: Color position must be specified in the range 0 to 1"_s,
             true},
            {QtWarningMsg, "default",
             u"QPainter::begin: Paint device returned engine == 0, type: 3"_s, true},
            {QtWarningMsg, "default",
             u"QPainterPath::arcTo: Adding point with invalid coordinates, ignoring call"_s, true},
            // Not faults: debug output, our own categories, the platform's notes, the walk's steps.
            {QtDebugMsg, "qml", u"qrc:/qt/qml/Pelfin/X.qml:3: a console.log of the view's own"_s,
             false},
            {QtInfoMsg, "qt.quick.layouts", u"a layout's information"_s, false},
            {QtWarningMsg, "pelfin.network", u"request failed: timed out"_s, false},
            {QtWarningMsg, "pelfin.ui", u"A refresh failed: the service is down"_s, false},
            {QtWarningMsg, "default", u"This plugin does not support raise()"_s, false},
            {QtWarningMsg, "default",
             u"QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-root'"_s,
             false},
    };
    for (const Case &testCase : cases) {
        // EXPECT rather than ASSERT lets the remaining rows run after a mismatch. All rows share
        // this one statement, so the streamed category and message are what identify the failing
        // row.
        EXPECT_EQ(TestSupport::QmlWarningGate::isFault(testCase.type, testCase.category,
                                                       testCase.message),
                  testCase.isFault)
                << testCase.category << ": " << testCase.message.toStdString();
    }
}

// The session test reads the built programs' output, where Qt prints each message in its default
// pattern: after its category, or alone in the default one.
TEST(QmlWarningGateTest, aProgramsLineIsReadAsQtPrintsIt)
{
    // A printed line carries no severity, so the text must settle it. The leading category
    // outweighs names later in the line: "pelfin.platform: QQuickWindow named..." is no fault,
    // though a default-category message starting with QQuickWindow is. The "qrc:" that opens a
    // file location also ends in a colon, yet that line must still count as a fault.
    const std::pair<QString, bool> cases[] = {
            {u"qt.quick.layouts: a layout's own complaint"_s, true},
            {u"QGridLayoutEngine::addItem: Cell (0, 0) already taken"_s, true},
            {u"qrc:/qt/qml/Pelfin/Social/FriendGroupsSection.qml:226: TypeError: Cannot read property 'width' of null"_s,
             true},
            {u"qml: a view's console.warn"_s, true},
            {u"qt.accessibility.atspi: ValueChanged event and no ValueInterface or ComboBox: QAccessibleInterface(0x1 role=Client)"_s,
             true},
            {u"pelfin.ui: No system tray: closing the last window quits."_s, false},
            {u"pelfin.platform: QQuickWindow named in a message of our own"_s, false},
            {u"This plugin does not support propagateSizeHints()"_s, false},
            {u"session-walk: section Insights"_s, false},
    };
    // The line is streamed because it alone tells which pair failed.
    for (const auto &[line, isFault] : cases)
        EXPECT_EQ(TestSupport::QmlFaults::isFault(line), isFault) << line.toStdString();
}

} // namespace

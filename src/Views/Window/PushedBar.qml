import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The bar of a screen that may stand in the detail column, pushed onto a stack, in a detail
// pane or in the side panel: its title, a way back and the screen's own items, shown by where
// the screen stands. Wherever the screen was pushed onto a stack or presented as a sheet, the
// back chevron shows by itself, and Escape, Alt+Left and Ctrl+[ go back while nothing covers
// the screen; a screen opts out with `showsBack`, never by forgetting to opt in. A screen pushed
// over a section of the main window shows its bar in the window's toolbar, in the section's
// title's place, so the window shows one title: the pushed screen's, beside its way back.
Item {
    id: bar

    property string title
    // The screen may offer a way back.
    property bool showsBack: true
    property Component leading: null
    property Component trailing: null
    // Where a screen puts toolbar items of its own (as their parent) after the trailing ones: a
    // row that goes wherever the bar stands.
    readonly property Item trailingItems: trailingRow

    readonly property bool backShown: WindowRules.backShown(showsBack, WindowLayout.isPushed,
                                                            WindowLayout.sheetDepth > 0
                                                            && !WindowLayout.sheetHasCloseBar,
                                                            WindowLayout.isSidePanel)
    readonly property bool showsTitle: WindowRules.showsTitle(WindowLayout.isDetailPane,
                                                              backShown)
    // The window toolbar's place for the bar, where the screen stands pushed over a section.
    readonly property Item toolbarSlot: WindowLayout.isPresented && WindowLayout.sheetDepth === 0
                                        && !WindowLayout.isDetailPane ? WindowLayout.toolbarSlot
                                                                      : null
    readonly property bool takesBackKeys: WindowRules.takesBackKeys(
                                              backShown, visible, WindowLayout.sheetDepth,
                                              WindowLayout.presentedSheets?.depth ?? 0)

    // Asks the screen's host to take the screen away.
    signal dismissed()

    // The keyboard left on what holds the screen's controls after all (the navigation stack, as
    // a control that had it hides, or an item around the bar), which has no name: the title
    // takes it, so that a screen reader hears the screen by its title, as it hears a section by
    // its name.
    function takeKeyboardFromStack() {
        const focused = bar.Window.activeFocusItem // qmllint disable type
        if (!focused || !bar.visible || !WindowLayout.isPushed || !title.visible
                || title.text.length === 0)
            return
        // The focused item, or the screen the stack holds, whichever comes first.
        const at = ItemAncestry.nearest(bar.parent,
                                        at => at === focused || at.parent instanceof StackView)
        if (at && (at === focused || at.parent === focused))
            title.forceActiveFocus()
    }
    function moveIntoScreen(event: KeyEvent, forward: bool) {
        const next = bar.toolbarSlot ? bar.nextItemInFocusChain(forward) : null
        event.accepted = next !== null
        next?.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
    }

    // Once the focus has settled: the keyboard falls to the stack as a control that had it hides.
    function takeKeyboardFromStackLater() {
        Qt.callLater(bar.takeKeyboardFromStack) // qmllint disable type
    }
    // The stack gives the keyboard to the screen it brings to the top: the title takes it before
    // a screen reader hears of the stack.
    KeyboardHandoff {
        receiver: WindowLayout.isPushed && title.text.length > 0 ? title : null
    }
    Connections {
        target: bar.Window.window
        enabled: bar.visible && WindowLayout.isPushed
        function onActiveFocusItemChanged() {
            bar.takeKeyboardFromStackLater()
        }
    }
    onVisibleChanged: takeKeyboardFromStackLater()
    Component.onCompleted: takeKeyboardFromStackLater()

    // In a sheet, the screen's title names the sheet while the screen shows.
    Sheet.title: bar.title

    implicitHeight: toolbarSlot ? 0 : 38
    // Within a sheet, Escape goes back before the sheet would close by itself.
    Sheet.takesEscape: takesBackKeys

    RowLayout {
        objectName: "pushed-bar-row"
        // Not `??`, which compiled to C++ keeps a null slot (docs/compiled-qml.md).
        parent: bar.toolbarSlot ? bar.toolbarSlot : bar
        // Hidden with the screen, wherever the row stands.
        visible: bar.visible
        anchors.fill: parent
        anchors.leftMargin: 6
        anchors.rightMargin: 6
        spacing: 0

        BarItem {
            objectName: "pushed-bar-back"
            visible: bar.backShown
            // At the root of a sheet that closes itself, going back leaves the sheet.
            Sheet.closesSheet: !WindowLayout.isPushed
            Accessible.name: qsTr("Back")
            contentItem: Item {
                implicitWidth: 22
                implicitHeight: 22
                ToolbarIcon {
                    anchors.centerIn: parent
                    name: "chevron.left"
                }
            }
            ToolbarHelp {
                text: qsTr("Back")
            }
            onClicked: bar.dismissed()
        }
        Loader {
            objectName: "pushed-bar-leading"
            active: bar.leading !== null
            sourceComponent: bar.leading
            Layout.leftMargin: 6
            Layout.rightMargin: 6
        }
        Text {
            id: title
            objectName: "pushed-bar-title"
            visible: bar.showsTitle
            text: bar.title
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 15
            font.weight: Font.DemiBold
            color: Theme.palette.text
            Layout.fillWidth: true
            Layout.leftMargin: 6
            Accessible.role: Accessible.Heading
            // A bar without a title of its own leaves the window's toolbar to title the screen.
            Accessible.ignored: text.length === 0
            // Holding the keyboard for the screen (takeKeyboardFromStack) from the window's
            // toolbar, the title sends Tab on into the screen, not to what follows the toolbar.
            Keys.onTabPressed: event => bar.moveIntoScreen(event, true)
            Keys.onBacktabPressed: event => bar.moveIntoScreen(event, false)
        }
        Item {
            visible: !bar.showsTitle
            Layout.fillWidth: true
        }
        Loader {
            objectName: "pushed-bar-trailing"
            active: bar.trailing !== null
            sourceComponent: bar.trailing
            Layout.leftMargin: 6
            Layout.rightMargin: 6
        }
        Row {
            id: trailingRow
            objectName: "pushed-bar-items"
            // Takes no room, margin included, until a screen puts an item here.
            visible: children.length > 0
            Layout.rightMargin: 6
            spacing: 4
        }
    }

    Shortcut {
        sequences: ["Escape", "Alt+Left", "Ctrl+["]
        enabled: bar.takesBackKeys
        onActivated: bar.dismissed()
    }
}

import QtQuick
import QtQuick.Controls
import Pelfin

// One sheet over its window: the content on top and, unless the content closes itself, a bar
// with a single close button under it; sized by the sheet rule and counted in the window's
// sheets while it stands. SheetHost makes these; `dismiss()` takes the sheet away, shown or still
// waiting for its turn (while sheets cover its presenter it waits, unseen, and its content is not
// made yet). The top-most sheet holds the keyboard: it takes the focus when it shows (a form's
// field may take it on), and Tab and Backtab go round its controls, never to the window it
// covers; nothing under it takes the pointer. A screen reader hears it as a dialog named by the
// title its content declares (Sheet.title), then what it declares of itself (Sheet.description),
// from the moment it shows: it shows once its content is in place.
FocusScope {
    id: chrome

    // Builds the content; its properties come from `contentProperties`.
    required property Component content
    property var contentProperties: ({})
    // How many sheets enclose whatever presented this one: 0 for the window itself.
    required property int presenterDepth
    required property PresentedSheets sheets
    property size limit: WindowLayout.sheetLimit
    // Runs once the sheet is gone, whatever closed it.
    property var whenDismissed: null
    // The control the sheet came from (the button clicked, else what had the keyboard), and
    // whether it showed the ring.
    property Item focusBefore: null
    property bool ringBefore: false
    // A sheet that goes to make way for another (a pick in it opens the next) hands the keyboard
    // over: the sheet presented next in its place comes from where this one came from, and the
    // keyboard stays inside the sheets meanwhile, so that a reader never hears the window between
    // the two. `inheritedWayBack` is what a sheet was handed, { control, ring }, or null.
    property bool handsOver: false
    property var inheritedWayBack: null
    // Asked as the sheet goes from the top, with its way back: whether a sheet waiting for its
    // turn over the layer it uncovers takes the keyboard on from it (SheetHost.passOn). The
    // caller's function, as whenDismissed is.
    property var passOn: null
    property bool isDismissed: false
    // The content is built and in place.
    property bool isPlaced: false

    readonly property Item contentItem: contentHolder.children.length > 0
                                        ? contentHolder.children[0] : null
    readonly property alias model: model

    signal dismissed()
    // Gone while handing over (handsOver): `wayBack` is where the keyboard goes once the sheet
    // replacing it goes in turn.
    signal handedOver(var wayBack)

    // Whether `item` belongs to the sheet: inside it, or in a pop-up (a menu, a calendar) that
    // stands over the window while the sheet is on top.
    function holds(item: Item): bool {
        return ItemAncestry.nearest(item, at => at === chrome || at === Overlay.overlay) !== null
    }

    // The first and the last control of the sheet in the order Tab takes, or null.
    function firstControl(): Item {
        const first = panel.nextItemInFocusChain(true)
        return first && chrome.holds(first) && first !== Overlay.overlay ? first : null
    }
    function lastControl(): Item {
        const first = firstControl()
        let last = first
        for (let next = first?.nextItemInFocusChain(true); next && next !== first
                 && chrome.holds(next); next = next.nextItemInFocusChain(true))
            last = next
        return last
    }

    // Brings the focus back into the sheet when it has gone to the window under it: Tab and
    // Backtab go round to the sheet's first or last control; anything else returns it to the
    // sheet, which gives it to the control that had it there.
    function keepFocus(focused: Item) {
        if (!focused || !chrome.visible || !model.isTopmost || chrome.holds(focused))
            return
        // Any control of the style knows why it has the focus; for another item (a card that
        // Tab reaches) the window's record of the keyboard says.
        const reason = focused?.["focusReason"]
                       ?? (focused === KeyboardFocus.item ? KeyboardFocus.reason : undefined)
        const control = reason === Qt.TabFocusReason ? chrome.firstControl()
                      : reason === Qt.BacktabFocusReason ? chrome.lastControl() : null
        if (control)
            control.forceActiveFocus(reason)
        else
            chrome.forceActiveFocus()
    }

    // Tab and Backtab go round the sheet before the focus moves: a screen reader hears each
    // move, and would otherwise hear a control the sheet covers first, for the moment until the
    // focus is brought back (keepFocus). A pop-up open in the sheet keeps its own keys.
    function moveFocus(forward: bool) {
        const focused = chrome.Window.activeFocusItem // qmllint disable type
        const next = focused?.nextItemInFocusChain(forward)
        const control = next && next !== Overlay.overlay && chrome.holds(next)
                      ? next : forward ? chrome.firstControl() : chrome.lastControl()
        control?.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
    }
    Shortcut {
        sequence: "Tab"
        enabled: chrome.visible && model.isTopmost
        onActivated: chrome.moveFocus(true)
    }
    Shortcut {
        // A keyboard's Shift+Tab comes as Backtab with Shift held.
        sequences: ["Backtab", "Shift+Backtab"]
        enabled: chrome.visible && model.isTopmost
        onActivated: chrome.moveFocus(false)
    }

    Connections {
        target: chrome.Window.window
        // Once the move that took the focus away has ended: one made inside it does not hold.
        function onActiveFocusItemChanged() {
            Qt.callLater(chrome.keepFocus, chrome.Window.activeFocusItem) // qmllint disable type
        }
    }

    // The control a user leaves the sheet by: the close bar's button or, in a sheet that closes
    // itself, the control its content declares with Sheet.closesSheet; null while none is shown.
    function wayOut(): Item {
        if (closeBar.visible)
            return closeButton
        return model.declaredWayOut()
    }

    function dismiss() {
        if (isDismissed)
            return
        isDismissed = true
        // The keyboard goes back to the control the sheet came from, the ring with it when the
        // keyboard had brought it there; once that has gone, or when the application showed the
        // sheet by itself, to the first control of the screen beneath, else of the window. A
        // sheet handing over leaves it where the sheet stood (an item gone with the keyboard
        // leaves it on a scope no reader hears) until the next sheet takes it, and does so before
        // it goes, so that what it covers stays covered throughout. A sheet waiting for its turn
        // over the layer this one uncovers takes it on likewise: a reader hears the one dialog
        // after the other, never the screen beneath for the moment the next takes to show.
        // One still waiting has no control of its own yet: its way back is what it was handed.
        const wayBack = focusBefore || !inheritedWayBack
                      ? { control: focusBefore, ring: ringBefore } : inheritedWayBack
        const handingOver = handsOver && isPlaced
        if (handingOver)
            handedOver(wayBack)
        const passingOn = !handingOver && isPlaced && model.isTopmost && passOn !== null
                        && passOn(chrome, wayBack) // qmllint disable type
        model.disappear()
        if (!handingOver && !passingOn)
            KeyboardFocus.returnFrom(chrome, wayBack.control, wayBack.ring)
        dismissed()
        // Goes before whatever the caller lets go of once the sheet is gone (often the model the
        // content is bound to): deletions run in the order they were asked for, so the content
        // never outlives its model.
        destroy()
        // The caller's function: a QML property cannot declare a function type, so the tools
        // cannot check the call.
        if (whenDismissed)
            whenDismissed() // qmllint disable type
    }

    objectName: "sheet-" + (presenterDepth + 1)
    anchors.fill: parent
    visible: model.isShown && isPlaced
    Accessible.role: Accessible.Dialog
    Accessible.name: model.title
    Accessible.description: model.description

    SheetChromeModel {
        id: model
        sheets: chrome.sheets
        presenterDepth: chrome.presenterDepth
        content: contentHolder
        windowHeight: chrome.height
        limit: chrome.limit
        barHeight: closeBar.visible ? closeBar.implicitHeight : 0
        onDismissRequested: chrome.dismiss()
    }

    // The sheet's layer of the window, which a sheet presented from it covers in turn.
    WindowLayer {
        anchors.fill: parent
        WindowLayout.sheetDepth: chrome.presenterDepth + 1

        // Dims the window the sheet covers.
        Rectangle {
            anchors.fill: parent
            color: "black"
            opacity: Theme.isDark ? 0.45 : 0.25
        }

        // Hangs from the top of the window, as a sheet does.
        Rectangle {
            id: panel
            objectName: "sheet-panel"
            anchors.horizontalCenter: parent.horizontalCenter
            y: Math.min(10, Math.max(0, (chrome.height - height) / 2))
            width: Math.min(model.size.width, chrome.width)
            height: model.size.height
            radius: 12
            color: Theme.palette.surface
            border.color: Theme.palette.fieldBorder
            clip: true

            Item {
                id: contentHolder
                anchors.top: parent.top
                anchors.topMargin: model.topInset
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: closeBar.visible ? closeBar.top : parent.bottom
                WindowLayout.sheetHasCloseBar: closeBar.visible
            }

            Rectangle {
                id: closeBar
                objectName: "sheet-close-bar"
                visible: model.hasCloseBar
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                implicitHeight: closeButton.implicitHeight + 12 + 14
                color: "transparent"

                Rectangle {
                    anchors.top: parent.top
                    width: parent.width
                    height: 1
                    color: Theme.palette.fieldBorder
                }

                DialogButton {
                    id: closeButton
                    objectName: "sheet-close-button"
                    anchors.right: parent.right
                    anchors.rightMargin: 20
                    anchors.top: parent.top
                    anchors.topMargin: 12
                    text: model.closeTitle
                    onClicked: chrome.dismiss()
                }
            }
        }
    }

    // Escape closes the top-most sheet only, and not while a screen in it takes Escape for its
    // own way back. A sheet that closes itself is left by the control it shows for that (Done,
    // Not now, Cancel), which Escape presses; where it shows none, Escape does nothing.
    Shortcut {
        sequence: "Escape"
        enabled: chrome.visible && model.closesOnEscape
        onActivated: chrome.dismiss()
    }
    Shortcut {
        sequence: "Escape"
        enabled: chrome.visible && model.escapePressesWayOut
        onActivated: model.pressWayOut()
    }

    // Return presses the sheet's default control (Sheet.isDefault) from wherever the keyboard is in
    // the sheet, once what has the focus has let the key go by: a single-line field lets it go
    // (after its own accepted()), a multi-line one keeps it for a new line, and a pop-up over
    // the sheet holds the keys itself.
    function pressDefault(event: KeyEvent) {
        event.accepted = !event.isAutoRepeat && model.isTopmost && model.pressDefault()
    }
    Keys.onReturnPressed: event => chrome.pressDefault(event)
    Keys.onEnterPressed: event => chrome.pressDefault(event)

    // The content is built once the sheet's turn has come, in the background, a little between
    // frames, so that presenting a sheet never holds the window still.
    function build() {
        if (inheritedWayBack) {
            focusBefore = inheritedWayBack.control
            ringBefore = inheritedWayBack.ring
        } else {
            focusBefore = KeyboardFocus.opener(chrome)
            ringBefore = focusBefore !== null && focusBefore === KeyboardFocus.item
        }
        const building = content.incubateObject(contentHolder, contentProperties)
        const place = () => {
            // A sheet ended while its content was being made (a sign-out ends every sheet) has
            // nothing left to place it in.
            if (!chrome || chrome.isDismissed) {
                building.object?.destroy()
                return
            }
            building.object.anchors.fill = contentHolder
            model.gatherNow()
            chrome.isPlaced = true
            // Unless a field of the content has taken it already.
            if (!chrome.holds(chrome.Window.activeFocusItem))
                chrome.forceActiveFocus()
        }
        if (building.status === Component.Ready)
            place()
        else
            building.onStatusChanged = status => {
                if (status === Component.Ready)
                    place()
            }
    }

    Connections {
        target: model
        function onIsShownChanged() {
            if (model.isShown)
                chrome.build()
        }
    }
    Component.onCompleted: model.present()
}

import QtQuick
import Pelfin

// The sheets of one window, stacked in the order they were presented: place one over the
// window's content, and that content in a WindowLayer, which keeps the pointer from it while a
// sheet stands. A sheet presented from a layer that sheets cover waits for its turn (see
// PresentedSheets). A close request of the window's PresentedSheets reaches the top-most sheet
// only; Escape closes it too. When the window's PresentedSheets ends every sheet (a sign-out), the
// host takes them all away without telling whoever presented them.
Item {
    id: host
    objectName: "sheet-host"

    // The window's count of sheets; the main window's unless the window installs another.
    property PresentedSheets sheets: WindowLayout.presentedSheets
    // The sheets presented and not gone yet, in the order they were presented: those on screen,
    // the top-most last, and those waiting for their turn.
    property list<Item> stack
    // The sheet on top of those shown: one waiting for its turn was presented later but stands
    // nowhere yet.
    readonly property Item topmost: {
        for (let index = stack.length - 1; index >= 0; --index) {
            if (stack[index].model.isShown)
                return stack[index]
        }
        return null
    }

    // Where the keyboard goes back to from a sheet that went handing over (SheetChrome.handsOver),
    // until the sheet that replaces it is presented and takes it on; null while none waits.
    property var handedOverWayBack: null

    // Presents `component` as a new sheet, built with `properties`, for a presenter that
    // `presenterDepth` sheets enclose (its WindowLayout.sheetDepth): over it at once when it is
    // the top layer, else in its turn. `whenDismissed` runs when the sheet goes away, whatever
    // closed it, shown or not. Gives the sheet, whose dismiss() closes it.
    function present(presenterDepth, component, properties, whenDismissed) {
        const sheet = chromeComponent.createObject(host, {
            content: component,
            contentProperties: properties ?? {},
            presenterDepth: presenterDepth,
            sheets: host.sheets,
            whenDismissed: whenDismissed ?? null,
            inheritedWayBack: handedOverWayBack,
            passOn: host.passOn
        })
        if (handedOverWayBack !== null) {
            handedOverWayBack = null
            host.sheets.endHandOver()
        }
        stack.push(sheet)
        sheet.dismissed.connect(() => {
            stack = Array.from(stack).filter(item => item !== sheet)
        })
        sheet.handedOver.connect(wayBack => {
            host.handedOverWayBack = wayBack
            host.sheets.beginHandOver(sheet.presenterDepth)
            handOverHold.forceActiveFocus()
        })
        return sheet
    }

    // Gives `wayBack`, the keyboard's way back from `closing` as it goes from the top, to the
    // sheet that comes next in its place: the first presented over the layer it uncovers, waiting
    // for its turn there. The keyboard rests on nothing a reader hears until that one shows.
    // Whether one waits.
    function passOn(closing: Item, wayBack: var): bool {
        const next = Array.from(stack).find(sheet => sheet !== closing && !sheet.model.isShown
                                           && sheet.presenterDepth === closing.presenterDepth)
        if (!next)
            return false
        next.inheritedWayBack = wayBack
        handOverHold.forceActiveFocus()
        return true
    }

    // A hand-over that ended with no sheet in the place of the one that went (what was picked
    // opened none) gives the keyboard back where that one came from, once every sheet the
    // hand-over raised has been presented.
    function endHandOver() {
        Qt.callLater(() => { // qmllint disable type
            const wayBack = host.handedOverWayBack
            host.handedOverWayBack = null
            if (!wayBack)
                return
            host.sheets.endHandOver()
            KeyboardFocus.returnFrom(host, wayBack.control, wayBack.ring)
        })
    }

    // Closes every sheet, the top-most first, whether or not a sheet closes itself.
    function dismissAll() {
        for (let index = stack.length - 1; index >= 0; --index)
            stack[index].dismiss()
    }

    // Tells a screen reader, once, a result a sheet showed: the sheet may close before a reader
    // speaks, and the window's sheets stand as long as the window.
    function announce(text: string) {
        sheetResult.say(text)
    }

    // Closes every sheet as dismissAll() does, without running what each was to run once gone:
    // whoever presented them goes too, and does nothing more for a user who has left.
    function endAll() {
        for (let index = stack.length - 1; index >= 0; --index) {
            stack[index].whenDismissed = null
            stack[index].dismiss()
        }
    }

    anchors.fill: parent
    z: 1000

    // Holds the keyboard between a sheet that went handing over and the one replacing it: an
    // item no reader hears, so that the keyboard leaves the sheet that goes for nothing a reader
    // would speak (the screen the sheets cover), and comes next to the sheet that replaces it.
    Item {
        id: handOverHold
        objectName: "sheet-hand-over"
    }

    Announcer {
        id: sheetResult

        objectName: "sheet-result-announcement"
    }

    Connections {
        target: host.sheets
        function onEndAllRequested() {
            host.endAll()
        }
    }

    Component {
        id: chromeComponent
        SheetChrome {}
    }
}

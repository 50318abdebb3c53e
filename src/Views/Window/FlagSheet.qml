import QtQuick
import Pelfin

// One sheet of `host` kept in step with a flag: `content`, built with `contentProperties`, is
// presented while `shown` is true and dismissed once it turns false; `dismissed()` runs when the
// sheet has gone, whatever closed it. The sheet is presented from where the declaration stands:
// a flag raised while sheets cover that place has its sheet wait for its turn. A host that comes
// after the declaration is complete is synced with when it comes. The sheet does not outlive
// the declaration: it goes with it, and `dismissed()` does not run then, since whoever would
// hear it is going too. A sheet a press opens for the item pressed is an ItemSheet instead.
QtObject {
    id: flagSheet

    property SheetHost host: null
    property bool shown: false
    // While true, the sheet going makes way for the next one its screen presents: it hands the
    // keyboard over to that one (SheetChrome.handsOver); the hand-over ends as this turns false.
    property bool handsOver: false
    property Component content: null
    // Read when the sheet is presented.
    property var contentProperties: ({})
    // The sheet on screen, null while there is none.
    property SheetChrome sheet: null
    // Only a complete declaration follows its flag: while it is being built, the flag, the host
    // and the content's properties settle in no set order.
    property bool complete: false

    signal dismissed()

    function dismiss() {
        if (sheet)
            sheet.dismiss()
    }

    // The flag and the values the sheet is made with often follow the same change, and bindings
    // that follow one change settle in no set order: the flag may turn before the values have.
    // So a change is followed once it has run its course, from the event loop, and the sheet is
    // made from the values as they stand then. That also keeps a sheet from being made while
    // another is still being made (a sheet whose content raises a flag as it loads).
    function sync() {
        // Qt 6.4 describes Qt.callLater to the QML tools as a value, not as the method it is.
        if (complete)
            Qt.callLater(follow) // qmllint disable type
    }

    function follow() {
        if (!complete || !host)
            return
        if (shown && sheet === null) {
            sheet = host.present(WindowLayout.sheetDepth, content, contentProperties, () => {
                sheet = null
                dismissed()
            })
        } else if (!shown && sheet !== null) {
            sheet.handsOver = handsOver
            sheet.dismiss()
        }
    }

    onHandsOverChanged: {
        if (!handsOver)
            host?.endHandOver()
    }

    onShownChanged: sync()
    onHostChanged: sync()
    Component.onCompleted: {
        complete = true
        sync()
    }
    Component.onDestruction: {
        complete = false
        if (sheet) {
            sheet.whenDismissed = null
            sheet.dismiss()
        }
    }
}

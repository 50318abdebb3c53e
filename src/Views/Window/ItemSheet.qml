import QtQuick
import Pelfin

// One sheet of `host` that a press opens for the item it was on: open({ item's properties })
// presents `content` at once, from the press's own handler, built with `contentProperties` and
// the item's properties over them, so the sheet shows the item pressed whatever changes after.
// The sheet is presented from where the declaration stands: opened while sheets cover that
// place, it waits for its turn. One sheet at a time: an open() while it stands does nothing.
// `dismissed()` runs when the sheet has gone, whatever closed it. The sheet does not outlive the
// declaration: it goes with it, and `dismissed()` does not run then, since whoever would hear it
// is going too. A screen whose own rules send the sheet and its item presents it the same way,
// from the handler of the signal that sends it; a view model that runs the sheet's flow hands
// over the sheet's own model as it asks for the sheet, and openModel() presents the sheet with
// it. A sheet that a link asks for follows a flag instead (FlagSheet).
QtObject {
    id: itemSheet

    property SheetHost host: null
    property Component content: null
    // What every sheet this declaration opens is made with, besides its item.
    property var contentProperties: ({})
    // The sheet on screen, or waiting for its turn; null while there is none.
    property SheetChrome sheet: null
    // While true, the sheet going makes way for the next one its screen presents: it hands the
    // keyboard over (SheetChrome.handsOver), however it goes; the hand-over ends as this turns
    // false.
    property bool handsOver: false

    signal dismissed()

    // Presents the sheet made with `itemProperties` over `contentProperties`; nothing while one
    // stands or without a host.
    function open(itemProperties: var) {
        if (!host || sheet !== null)
            return
        sheet = host.present(WindowLayout.sheetDepth, content,
                             Object.assign({}, contentProperties, itemProperties), () => {
                                 sheet = null
                                 dismissed()
                             })
        if (sheet)
            sheet.handsOver = Qt.binding(() => itemSheet.handsOver)
    }

    // Presents the sheet made with `model`, its own model, as its `model`, and hands the model the
    // sheet (showIn), so that the model, once let go of, lives until the sheet has gone
    // (SheetLifetime). False, with nothing presented and no sheet to show the model, while one
    // stands or without a host.
    function openModel(model: var): bool {
        if (!host || sheet !== null)
            return false
        open({ model: model })
        model.showIn(sheet)
        return true
    }

    function dismiss() {
        if (sheet)
            sheet.dismiss()
    }

    onHandsOverChanged: {
        if (!handsOver)
            host?.endHandOver()
    }

    Component.onDestruction: {
        if (sheet) {
            sheet.whenDismissed = null
            sheet.dismiss()
        }
    }
}

import QtQuick
import Pelfin

// The sheets of one window, stacked in the order they were presented: place one over the
// window's content. A close request of the window's PresentedSheets reaches the top-most sheet
// only; Escape closes it too.
Item {
    id: host

    // The window's count of sheets; the main window's unless the window installs another.
    property PresentedSheets sheets: WindowLayout.presentedSheets
    // The sheets on screen, the top-most last.
    property list<Item> stack
    readonly property Item topmost: stack.length > 0 ? stack[stack.length - 1] : null

    // Presents `component` as a new sheet on top, built with `properties`; `whenDismissed` runs
    // when it goes away, whatever closed it. Gives the sheet, whose dismiss() closes it.
    function present(component, properties, whenDismissed) {
        const sheet = chromeComponent.createObject(host, {
            content: component,
            contentProperties: properties ?? {},
            presenterDepth: stack.length,
            sheets: host.sheets,
            whenDismissed: whenDismissed ?? null
        })
        stack.push(sheet)
        sheet.dismissed.connect(() => {
            stack = Array.from(stack).filter(item => item !== sheet)
        })
        return sheet
    }

    // Closes every sheet, the top-most first, whether or not a sheet closes itself.
    function dismissAll() {
        for (let index = stack.length - 1; index >= 0; --index)
            stack[index].dismiss()
    }

    anchors.fill: parent
    z: 1000

    Component {
        id: chromeComponent
        SheetChrome {}
    }
}

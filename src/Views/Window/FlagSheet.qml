import QtQuick
import Pelfin

// One sheet of `host` kept in step with a flag: `content`, built with `contentProperties`, is
// presented while `shown` is true and dismissed once it turns false; `dismissed()` runs when the
// sheet has gone, whatever closed it. A host that comes after the declaration is complete is
// synced with when it comes. The sheet does not outlive the declaration: it goes with it, and
// `dismissed()` does not run then, since whoever would hear it is going too.
QtObject {
    id: flagSheet

    property SheetHost host: null
    property bool shown: false
    property Component content: null
    // Read when the sheet is presented.
    property var contentProperties: ({})
    // The sheet on screen, null while there is none.
    property SheetChrome sheet: null

    signal dismissed()

    function dismiss() {
        if (sheet)
            sheet.dismiss()
    }

    function sync() {
        if (!host)
            return
        if (shown && sheet === null) {
            sheet = host.present(content, contentProperties, () => {
                sheet = null
                dismissed()
            })
        } else if (!shown && sheet !== null) {
            sheet.dismiss()
        }
    }

    // Only a complete declaration follows its flag: while it is being built, the flag, the host
    // and the content's properties settle in no set order.
    Component.onCompleted: {
        shownChanged.connect(sync)
        hostChanged.connect(sync)
        sync()
    }
    Component.onDestruction: {
        if (sheet) {
            sheet.whenDismissed = null
            sheet.dismiss()
        }
    }
}

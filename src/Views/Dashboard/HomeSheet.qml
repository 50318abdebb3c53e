import QtQuick
import Pelfin

// One of home's sheets: presented when home's rules send it (HomeSheets.presented), made with the
// item they send, and dismissed when they take it away; home hears that it has gone, whatever
// closed it. While home hands over from it to the next of its sheets, the sheet going keeps the
// keyboard for that one.
ItemSheet {
    id: homeSheet

    required property HomeSheets sheets
    // Which of home's sheets this declaration presents (HomeSheets.Sheet).
    required property int kind

    readonly property Connections requests: Connections {
        target: homeSheet.sheets
        function onPresented(sheet: int, item: var) {
            if (sheet === homeSheet.kind)
                homeSheet.open(item)
        }
        function onDismissRequested(sheet: int) {
            if (sheet === homeSheet.kind)
                homeSheet.dismiss()
        }
    }

    handsOver: sheets.handsOver
    onDismissed: sheets.dismissed(kind)
}

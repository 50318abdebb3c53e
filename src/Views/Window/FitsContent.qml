import QtQuick
import QtQuick.Controls
import Pelfin

// Content that sizes its sheet: it reports the height it needs, and scrolls when the sheet
// cannot give it that much.
Flickable {
    id: view

    default property alias content: column.data

    contentWidth: width
    contentHeight: column.implicitHeight
    boundsBehavior: Flickable.StopAtBounds
    clip: true
    Sheet.fittedHeight: column.implicitHeight
    ScrollBar.vertical: ScrollBar {}

    Column {
        id: column
        width: view.width
    }
}

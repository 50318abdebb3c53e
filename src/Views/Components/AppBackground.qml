import QtQuick
import Pelfin

// The ground a screen stands on: the window background behind the whole area in the main
// window, nothing in a sheet (whose own background then shows), and the content laid out by how
// the screen uses the width.
Item {
    id: background

    // How the screen uses the window width (ScreenColumns.Readable, Cards, Split, Fill).
    property alias columns: column.columns
    default property alias content: column.content

    Rectangle {
        objectName: "app-background-fill"
        anchors.fill: parent
        color: background.WindowLayout.sheetDepth <= 0 ? Theme.palette.surface : "transparent"
    }
    ScreenColumn {
        id: column
        anchors.fill: parent
    }
}

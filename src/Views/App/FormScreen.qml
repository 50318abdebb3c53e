import QtQuick
import Pelfin

// An onboarding screen of the main window: one readable column of form width, over the window's
// background.
Rectangle {
    default property alias content: column.content

    color: Theme.palette.surface

    ScreenColumn {
        id: column
        anchors.fill: parent
        columns: ScreenColumns.Readable
        formWidth: 520
    }
}

import QtQuick
import QtQuick.Layouts
import Pelfin

// A tray over one sentence, centred: what the transactions screen shows where it has no rows.
Item {
    id: state

    property alias title: label.text
    property alias titleName: label.objectName
    // Space above the tray.
    property real topPadding: 0

    implicitWidth: column.implicitWidth
    implicitHeight: topPadding + column.implicitHeight

    ColumnLayout {
        id: column
        y: state.topPadding
        width: state.width
        spacing: 10

        Symbol {
            Layout.alignment: Qt.AlignHCenter
            name: "tray"
            size: 36
            color: Theme.palette.secondaryText
            opacity: 0.35
        }
        Text {
            id: label
            objectName: "transactions-empty"
            Layout.alignment: Qt.AlignHCenter
            Layout.maximumWidth: Math.max(0, state.width - 48)
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 13
            color: Theme.palette.secondaryText
        }
    }
}

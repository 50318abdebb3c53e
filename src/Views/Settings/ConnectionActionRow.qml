import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// An action row of the connection detail: a symbol and a title across the row, with a spinner at
// the trailing end while its request runs.
ItemDelegate {
    id: row

    property string symbol
    property color tint
    property color busyTint
    property bool busy: false

    implicitHeight: 40
    readonly property bool speaksForContent: true
    Accessible.name: row.text

    contentItem: RowLayout {
        spacing: 8
        opacity: row.enabled ? 1 : 0.5
        Symbol {
            name: row.symbol
            size: 13
            color: row.tint
        }
        Text {
            Layout.fillWidth: true
            text: row.text
            textFormat: Text.PlainText
            font.pixelSize: 13
            color: row.tint
        }
        BusySpinner {
            visible: row.busy
            running: row.busy
            implicitWidth: 18
            implicitHeight: 18
            color: row.busyTint
            Accessible.ignored: true
        }
    }
    background: Item {}
}

import QtQuick
import Pelfin

// A small capsule of a challenge card: an optional symbol and a text in the tint, on a fill of
// its own.
Rectangle {
    id: chip

    property string symbol
    property alias text: chipText.text
    property color tint: Theme.palette.secondaryText
    property color fill: Theme.palette.fieldFill

    implicitWidth: chipRow.implicitWidth + 16
    implicitHeight: chipRow.implicitHeight + 8
    radius: height / 2
    color: chip.fill

    Row {
        id: chipRow

        anchors.centerIn: parent
        spacing: 4

        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            visible: chip.symbol.length > 0
            name: chip.symbol
            size: 10
            color: chip.tint
        }
        Text {
            id: chipText

            textFormat: Text.PlainText
            font.pixelSize: 10
            font.weight: Font.Medium
            color: chip.tint
        }
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Pelfin

// A secondary action at the large size: the text on a filled, outlined rounded box, with an
// optional symbol before it.
Button {
    id: button

    // The symbol before the text; none when empty.
    property string symbol

    implicitHeight: 40
    leftPadding: 16
    rightPadding: 16
    font.pixelSize: 15
    font.weight: Font.Medium
    Accessible.name: text

    background: Item {
        Rectangle {
            anchors.fill: parent
            radius: 10
            color: Theme.palette.fieldFill
            border.width: 1
            border.color: Theme.palette.fieldBorder
            opacity: !button.enabled ? 0.5 : button.down ? 0.7 : 1
        }
        FocusRing {
            shown: button.visualFocus
            cornerRadius: 10
        }
    }
    contentItem: SymbolAndText {}

    // The symbol and the text, centred in the box.
    component SymbolAndText: Item {
        implicitWidth: row.implicitWidth
        implicitHeight: row.implicitHeight
        opacity: button.enabled ? 1 : 0.6

        Row {
            id: row
            anchors.centerIn: parent
            spacing: 8

            Symbol {
                visible: button.symbol.length > 0
                anchors.verticalCenter: parent.verticalCenter
                name: button.symbol
                size: button.font.pixelSize
                color: Theme.palette.text
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: button.text
                textFormat: Text.PlainText
                font: button.font
                color: Theme.palette.text
                Accessible.ignored: true
            }
        }
    }
}

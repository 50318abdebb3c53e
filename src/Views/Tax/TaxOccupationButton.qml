import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// One occupation of the tax-time picker: its icon as the service sends it, its label and a
// chevron. The saved occupation reads as "Current".
AbstractButton {
    id: row

    required property string key
    required property string label
    required property string iconText
    required property bool isCurrent

    signal chosen(string key)

    objectName: "tax-occupation-" + key
    padding: 16
    Accessible.role: Accessible.Button
    Accessible.name: label
    Accessible.description: isCurrent ? qsTr("Current") : ""
    onClicked: row.chosen(row.key)

    background: Rectangle {
        radius: 14
        antialiasing: true
        color: Theme.palette.fieldFill
        FocusRing {
            shown: row.visualFocus
            cornerRadius: parent.radius
        }
    }
    contentItem: RowLayout {
        spacing: 12
        Text {
            text: row.iconText
            textFormat: Text.PlainText
            font.pixelSize: 22
            color: Theme.palette.text
        }
        Text {
            Layout.fillWidth: true
            text: row.label
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 14
            font.weight: Font.Medium
            color: Theme.palette.text
        }
        Symbol {
            name: "chevron.right"
            size: 12
            font.weight: Font.DemiBold
            color: Theme.palette.secondaryText
        }
    }
}

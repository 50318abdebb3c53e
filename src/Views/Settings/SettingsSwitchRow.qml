import QtQuick
import QtQuick.Layouts
import Pelfin
import PelfinControls

// A settings switch with its title and, under it, what it does. The switch shows `isOn` and
// never moves by itself: a click reports the wanted value, and the owner decides when it moves.
RowLayout {
    id: row

    property string title
    property string detail
    property bool isOn

    signal flipped(bool on)

    spacing: 12

    ColumnLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 20
        spacing: 2
        Text {
            objectName: row.objectName + "-title"
            Layout.fillWidth: true
            text: row.title
            textFormat: Text.PlainText
            font.pixelSize: 13
            color: row.enabled ? Theme.palette.text : Theme.palette.secondaryText
            // The switch is named by the title, so a screen reader hears it once, on the switch.
            Accessible.ignored: true
        }
        Text {
            Layout.fillWidth: true
            text: row.detail
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 11
            color: Theme.palette.secondaryText
        }
    }
    PlainSwitch {
        objectName: row.objectName + "-toggle"
        Layout.rightMargin: 20
        checked: row.isOn
        palette.highlight: Theme.palette.brand
        Accessible.name: row.title
        // Qt 6.4's switches carry no accessible value; the state reads in the description.
        Accessible.description: row.isOn ? qsTr("On") : qsTr("Off")
        onToggled: {
            row.flipped(checked)
            checked = Qt.binding(() => row.isOn)
        }
    }
}

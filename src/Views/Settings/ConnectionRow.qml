import QtQuick
import QtQuick.Layouts
import Pelfin

// One bank connection as a row's label: the bank's name and, under it, its status in the
// status's colour.
RowLayout {
    id: connection

    property string institutionName
    // The status's raw value: "connected", "expired", …
    property string status
    property string statusTitle

    spacing: 12

    Rectangle {
        Layout.topMargin: 4
        Layout.bottomMargin: 4
        implicitWidth: 40
        implicitHeight: 40
        radius: 10
        color: Theme.palette.fieldFill
        Accessible.ignored: true

        Symbol {
            anchors.centerIn: parent
            name: "building.columns.fill"
            size: 18
            color: Theme.palette.secondaryText
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2
        Text {
            Layout.fillWidth: true
            text: connection.institutionName
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 13
            font.weight: Font.Medium
            color: Theme.palette.text
        }
        ConnectionStatusLabel {
            status: connection.status
            title: connection.statusTitle
            pixelSize: 10
        }
    }
}

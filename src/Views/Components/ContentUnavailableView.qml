import QtQuick
import Pelfin

// Says why a place has nothing to show: a symbol and a title above a description, with nothing
// to do about it here.
Item {
    id: view

    property string symbol
    property string title
    property string description

    implicitWidth: 320
    implicitHeight: column.implicitHeight

    Column {
        id: column

        anchors.centerIn: parent
        width: Math.min(view.width - 48, 360)
        spacing: 8

        Symbol {
            objectName: "content-unavailable-symbol"
            anchors.horizontalCenter: parent.horizontalCenter
            name: view.symbol
            size: 40
            color: Theme.palette.secondaryText
        }
        Text {
            objectName: "content-unavailable-title"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: view.title
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: 20
            font.weight: Font.Bold
            color: Theme.palette.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            objectName: "content-unavailable-description"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: view.description
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: 13
            color: Theme.palette.secondaryText
        }
    }
}

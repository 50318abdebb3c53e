import QtQuick
import QtQuick.Layouts
import Pelfin

// Stands in for the sheet that shares one invitation until it is built: the heading and the code,
// so the invitation can already be passed on by hand.
Item {
    id: sheet

    property string code
    property string url
    property string heading
    property string linkHint
    property string shareSubject
    property string shareMessage
    property string usesNote

    signal closeRequested()

    objectName: "invite-share-sheet"
    implicitWidth: 420
    implicitHeight: 260

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width - 48
        spacing: 12

        Text {
            text: sheet.heading
            textFormat: Text.PlainText
            font.pixelSize: 15
            font.weight: Font.DemiBold
            color: Theme.palette.text
            Layout.alignment: Qt.AlignHCenter
        }
        Text {
            objectName: "invite-share-code"
            text: sheet.code
            textFormat: Text.PlainText
            font.family: "monospace"
            font.pixelSize: 28
            font.weight: Font.Bold
            color: Theme.palette.text
            Layout.alignment: Qt.AlignHCenter
        }
    }
}

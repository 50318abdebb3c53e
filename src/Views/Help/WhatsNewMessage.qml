import QtQuick
import QtQuick.Layouts
import Pelfin

// A state of the what's-new list told in a few words: a symbol, a title, a detail and, when the
// state can be left by trying again, "Try again".
Item {
    id: message

    property string icon
    property string title
    property string detail
    property bool offersRetry: false

    signal retry()

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.max(0, parent.width - 64)
        spacing: 16

        Symbol {
            name: message.icon
            size: 44
            color: Theme.palette.secondaryText
            opacity: 0.5
            Layout.alignment: Qt.AlignHCenter
            Accessible.ignored: true
        }
        Text {
            objectName: "whats-new-message-title"
            text: message.title
            textFormat: Text.PlainText
            font.pixelSize: 17
            font.bold: true
            color: Theme.palette.text
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }
        Text {
            objectName: "whats-new-message-detail"
            text: message.detail
            textFormat: Text.PlainText
            font.pixelSize: 13
            color: Theme.palette.secondaryText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            Layout.fillWidth: true
        }
        TextLink {
            objectName: "whats-new-retry"
            visible: message.offersRetry
            text: qsTr("Try again")
            font.pixelSize: 13
            Layout.alignment: Qt.AlignHCenter
            onClicked: message.retry()
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Pelfin

// The cover over the whole window while the service refuses this version. Its only way out is
// updating; it goes when the root stops covering the window.
Rectangle {
    id: view

    objectName: "update-required"
    implicitWidth: 480
    implicitHeight: 400
    color: Theme.palette.screenBackground

    UpdateRequired {
        id: updateRequired
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 64)
        spacing: 18

        Symbol {
            Layout.alignment: Qt.AlignHCenter
            name: "arrow.down.app.fill"
            size: 40
            color: Theme.palette.brand
            Accessible.ignored: true
        }
        Text {
            objectName: "update-required-title"
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Update required")
            textFormat: Text.PlainText
            font.pixelSize: 19
            font.weight: Font.DemiBold
            color: Theme.palette.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            objectName: "update-required-message"
            Layout.fillWidth: true
            Layout.maximumWidth: 360
            Layout.alignment: Qt.AlignHCenter
            horizontalAlignment: Text.AlignHCenter
            text: updateRequired.message
            textFormat: Text.PlainText
            wrapMode: Text.WordWrap
            font.pixelSize: 13
            color: Theme.palette.secondaryText
        }
        PrimaryActionButton {
            objectName: "update-required-update"
            Layout.alignment: Qt.AlignHCenter
            Layout.topMargin: 8
            text: qsTr("Update")
            Accessible.description: updateRequired.updateHint
            onClicked: updateRequired.update()
        }
    }
}

import QtQuick
import Pelfin

// The lock screen: covers its whole window while the application lock holds and asks for the
// password the moment it shows, so the desktop's prompt opens without a click. The button asks
// again after a cancelled or wrong answer, and after a desktop that could not ask at all, whose
// reason stands under it. Its creator takes it away once the lock opens.
Rectangle {
    id: view

    objectName: "lock-screen"
    implicitWidth: 480
    implicitHeight: 400
    color: Theme.palette.screenBackground

    LockPrompt {
        id: lockPrompt
    }

    Column {
        anchors.centerIn: parent
        spacing: 18

        Symbol {
            objectName: "lock-screen-symbol"
            anchors.horizontalCenter: parent.horizontalCenter
            name: "lock.fill"
            size: 34
            color: Theme.palette.brand
        }
        Text {
            objectName: "lock-screen-title"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Orvanta is locked")
            textFormat: Text.PlainText
            font.pixelSize: 17
            font.weight: Font.DemiBold
            color: Theme.palette.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        FilledButton {
            objectName: "lock-screen-unlock"
            anchors.horizontalCenter: parent.horizontalCenter
            enabled: !lockPrompt.prompting
            text: qsTr("Unlock with %1").arg(lockPrompt.biometryName)
            labelColor: Theme.palette.screenBackground
            leftPadding: 22
            rightPadding: 22
            topPadding: 12
            bottomPadding: 12
            font.weight: Font.Medium

            onClicked: lockPrompt.prompt()
        }
        Text {
            objectName: "lock-screen-obstacle"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.min(implicitWidth, 380, view.width - 48)
            visible: text.length > 0
            text: lockPrompt.obstacle
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 13
            lineHeight: 1.15
            color: Theme.palette.secondaryText
            Accessible.role: Accessible.AlertMessage
            Accessible.name: text
        }
    }

    Component.onCompleted: lockPrompt.prompt()
}

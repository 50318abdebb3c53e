import QtQuick
import Pelfin

// The Shared pane of the budgets section until its shared-budgets section takes this place.
Item {
    objectName: "plan-shared-stand-in"

    Text {
        objectName: "plan-shared-stand-in-title"
        anchors.centerIn: parent
        width: Math.min(implicitWidth, parent.width - 48)
        text: qsTr("Shared")
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.pixelSize: 22
        font.weight: Font.DemiBold
        color: Theme.palette.secondaryText
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
}

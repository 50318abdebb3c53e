import QtQuick
import Pelfin

// One badge in full: its symbol, name and description, and when it was earned, or that it is
// not earned yet. An earned badge whose date does not read shows no date.
FitsContent {
    id: sheet

    // A row of the rewards screen's badges: badgeId, name, badgeDescription, iconName, isEarned
    // and earnedLine.
    property var badge: ({})
    readonly property bool isEarned: badge.isEarned === true

    objectName: "badge-detail"
    implicitWidth: 360
    implicitHeight: 320
    Sheet.fittedHeight: 320

    Column {
        x: 28
        width: sheet.width - 56
        topPadding: 32
        spacing: 20

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 90
            height: 90
            radius: 45
            color: sheet.isEarned ? Qt.alpha(Theme.palette.indigo, 0.15) : Theme.palette.fieldFill

            Symbol {
                anchors.centerIn: parent
                name: sheet.badge.iconName ?? ""
                size: 38
                color: sheet.isEarned ? Theme.palette.indigo : Theme.palette.secondaryText
            }
        }
        Column {
            width: parent.width
            spacing: 6

            Text {
                objectName: "badge-detail-name"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: sheet.badge.name ?? ""
                Accessible.role: Accessible.Heading
                Sheet.title: text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 19
                font.bold: true
                color: Theme.palette.text
            }
            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: sheet.badge.badgeDescription ?? ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                lineHeightMode: Text.FixedHeight
                lineHeight: font.pixelSize + 6
                font.pixelSize: 13
                color: Theme.palette.secondaryText
            }
        }
        Capsule {
            objectName: "badge-detail-status"
            anchors.horizontalCenter: parent.horizontalCenter
            visible: !sheet.isEarned || (sheet.badge.earnedLine ?? "").length > 0
            tint: sheet.isEarned ? Theme.palette.indigo : Theme.palette.secondaryText
            textColor: sheet.isEarned ? Theme.palette.indigo : Theme.palette.secondaryText
            text: sheet.isEarned ? sheet.badge.earnedLine : qsTr("Not yet earned")
            fontWeight: Font.Medium
            fillOpacity: 0.1
            horizontalInset: 14
            verticalInset: 6
        }
    }
}

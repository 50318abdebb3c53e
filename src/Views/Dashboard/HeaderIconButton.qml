import QtQuick
import Pelfin

// A toolbar button of the home screen: a symbol in a 22-point square, in its own colour or the
// toolbar's, with a red count badge at its top-right corner for unread items. Its help text and
// accessible name are the title, its description the badge's spoken value.
BarItem {
    id: button

    property string title
    property string symbol
    // The symbol's own colour; without one it follows the toolbar's (dimmed while disabled).
    property color iconColor
    property bool hasIconColor: false
    // The badge's text; no badge while empty.
    property string badgeText
    property string badgeValue

    Accessible.name: title
    Accessible.description: badgeValue
    contentItem: Item {
        implicitWidth: 34
        implicitHeight: 22
        ToolbarIcon {
            objectName: button.objectName + "-symbol"
            anchors.centerIn: parent
            width: 22
            height: 22
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            name: button.symbol
            color: button.hasIconColor ? button.iconColor
                                       : enabled ? Theme.palette.text : Theme.palette.secondaryText
        }
        Rectangle {
            objectName: button.objectName + "-badge"
            visible: button.badgeText.length > 0
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.topMargin: -4
            width: Math.max(height, badge.implicitWidth + 6)
            height: badge.implicitHeight + 6
            radius: height / 2
            color: Theme.palette.systemRed
            Text {
                id: badge
                anchors.centerIn: parent
                text: button.badgeText
                textFormat: Text.PlainText
                font.pixelSize: 10
                font.weight: Font.Bold
                color: "white"
            }
        }
    }
    ToolbarHelp {
        text: button.title
    }
}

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
        Text {
            objectName: button.objectName + "-badge"
            visible: button.badgeText.length > 0
            // Centred near the glyph's top-right corner (the glyph spans 6 to 28).
            x: 26 - width / 2
            y: 2 - height / 2
            width: Math.max(implicitWidth, implicitHeight)
            padding: 3
            horizontalAlignment: Text.AlignHCenter
            text: button.badgeText
            textFormat: Text.PlainText
            font.pixelSize: 10
            font.weight: Font.Bold
            color: "white"
            Rectangle {
                anchors.fill: parent
                z: -1
                radius: height / 2
                color: Theme.palette.systemRed
            }
        }
    }
    ToolbarHelp {
        text: button.title
    }
}

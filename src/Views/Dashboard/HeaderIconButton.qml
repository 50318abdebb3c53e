import QtQuick
import Pelfin

// A toolbar button of the home screen: a symbol whose help text and accessible name are the
// title, with the badge's spoken value when it carries one.
BarItem {
    id: button

    property string title
    property string symbol
    property color iconColor: Theme.palette.text
    property real iconSize: 18
    property string badgeValue

    Accessible.name: title
    Accessible.description: badgeValue
    contentItem: Item {
        implicitWidth: 26
        implicitHeight: 26
        Symbol {
            objectName: button.objectName + "-symbol"
            anchors.centerIn: parent
            name: button.symbol
            size: button.iconSize
            color: button.iconColor
        }
    }
    ToolbarHelp {
        text: button.title
    }
}

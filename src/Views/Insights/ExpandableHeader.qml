import QtQuick
import QtQuick.Layouts
import Pelfin

// An amount line that opens and closes the details under it; the screen owns whether it is open.
Item {
    id: header

    property alias title: lineHeader.title
    property alias line: lineHeader.line
    property alias titleSize: lineHeader.titleSize
    property bool expanded

    signal toggled()

    Layout.fillWidth: true
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight
    activeFocusOnTab: true
    Accessible.role: Accessible.Button
    Accessible.name: lineHeader.Accessible.name
    Accessible.description: expanded ? qsTr("Hides the details") : qsTr("Shows the details")
    Accessible.onPressAction: header.toggled()
    Keys.onSpacePressed: header.toggled()

    RowLayout {
        id: row

        width: header.width
        spacing: 8

        Symbol {
            name: "chevron.right"
            size: 11
            color: Theme.palette.secondaryText
            rotation: header.expanded ? 90 : 0
            Behavior on rotation {
                NumberAnimation {
                    duration: 200
                    easing.type: Easing.OutQuad
                }
            }
        }
        BreakdownLineHeader {
            id: lineHeader
        }
    }
    HoverHighlight {
        anchors.fill: parent
        cornerRadius: 0
    }
    FocusRing {
        shown: header.activeFocus
    }
    TapHandler {
        onTapped: header.toggled()
    }
}

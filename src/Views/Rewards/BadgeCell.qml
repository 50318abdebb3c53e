import QtQuick
import Pelfin

// One badge of the rewards grid: its symbol on a disc and its name; an unearned badge is faint,
// locked and drawn in greys only.
RaisedCard {
    id: cell

    property string name
    property string iconName
    property bool isEarned: false

    signal tapped()

    implicitHeight: column.implicitHeight + 24
    cornerRadius: 14
    readonly property bool speaksForContent: true

    Column {
        id: column

        y: 12
        width: cell.width
        spacing: 8

        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 60
            height: 60
            radius: 30
            color: cell.isEarned ? Qt.alpha(Theme.palette.indigo, 0.15)
                                 : Theme.palette.screenBackground

            Symbol {
                anchors.centerIn: parent
                name: cell.iconName
                size: 26
                color: cell.isEarned ? Theme.palette.indigo
                                     : Qt.alpha(Theme.palette.secondaryText, 0.4)
            }
            Symbol {
                objectName: "badge-cell-lock"
                anchors.centerIn: parent
                anchors.horizontalCenterOffset: 18
                anchors.verticalCenterOffset: 18
                visible: !cell.isEarned
                name: "lock.fill"
                size: 11
                color: Qt.alpha(Theme.palette.secondaryText, 0.5)
            }
        }
        Text {
            x: 6
            width: parent.width - 12
            text: cell.name
            textFormat: Text.PlainText
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.pixelSize: 10
            font.weight: Font.Medium
            color: cell.isEarned ? Theme.palette.text : Qt.alpha(Theme.palette.secondaryText, 0.5)
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: 14
        color: "transparent"
        border.width: 1
        border.color: cell.isEarned ? Qt.alpha(Theme.palette.indigo, 0.3) : "transparent"
    }
    HoverHighlight {
        anchors.fill: parent
        cornerRadius: 14
    }
    TapArea {
        name: cell.name
        onActivated: cell.tapped()
    }
}

import QtQuick
import Pelfin

// How a member's rank moved since yesterday: "new" for a member new to the group, a minus for no
// change, else an arrow and the number of places, green up and red down. Without a frame of its
// own: the board row gives it its width.
Item {
    id: badge

    // False for a member new to the group.
    property bool known: false
    property real delta: 0

    objectName: "rank-delta"
    implicitWidth: newCapsule.visible ? newCapsule.implicitWidth
                                      : unchanged.visible ? unchanged.implicitWidth
                                                          : moved.implicitWidth
    implicitHeight: Math.max(newCapsule.implicitHeight, moved.implicitHeight)
    readonly property bool speaksForContent: true
    Accessible.role: Accessible.StaticText
    Accessible.name: FriendGroupRules.rankDeltaAccessibleName(known, delta)

    Rectangle {
        id: newCapsule
        objectName: "rank-delta-new"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: !badge.known
        implicitWidth: newText.implicitWidth + 14
        implicitHeight: newText.implicitHeight + 6
        width: implicitWidth
        height: implicitHeight
        radius: height / 2
        color: Theme.palette.fieldFill

        Text {
            id: newText
            anchors.centerIn: parent
            text: qsTr("new")
            textFormat: Text.PlainText
            font.pixelSize: 10
            font.weight: Font.DemiBold
            color: Theme.palette.secondaryText
        }
    }
    Symbol {
        id: unchanged
        objectName: "rank-delta-unchanged"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: badge.known && badge.delta === 0
        name: "minus"
        size: 11
        font.bold: true
        color: Theme.palette.secondaryText
    }
    Row {
        id: moved
        objectName: "rank-delta-moved"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: badge.known && badge.delta !== 0
        spacing: 2

        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: badge.delta > 0 ? "arrow.up" : "arrow.down"
            size: 10
            font.bold: true
            color: movedText.color
        }
        Text {
            id: movedText
            objectName: "rank-delta-places"
            anchors.verticalCenter: parent.verticalCenter
            text: FriendGroupRules.rankDeltaNumber(badge.known, badge.delta)
            textFormat: Text.PlainText
            font.pixelSize: 10
            font.weight: Font.DemiBold
            color: badge.delta > 0 ? Theme.palette.brand : Theme.palette.danger
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Pelfin

// One member on a friend-group board: rank, name, the user's own tag, XP and the move since
// yesterday. The user's row stands out by a green rank and a bolder name.
Rectangle {
    id: row

    required property string memberId
    required property real rank
    required property string displayName
    required property real xp
    required property bool isCurrentUser
    required property bool knowsRankDelta
    required property real rankDelta

    objectName: "friend-group-row-" + memberId
    implicitHeight: line.implicitHeight + 24
    radius: 14
    color: Theme.palette.fieldFill

    RowLayout {
        id: line

        x: 14
        y: 12
        width: row.width - 28
        spacing: 12

        Rectangle {
            objectName: "friend-group-row-rank"
            Layout.preferredWidth: 26
            Layout.preferredHeight: 26
            radius: 13
            color: row.isCurrentUser ? Theme.palette.brand : "transparent"

            Text {
                anchors.centerIn: parent
                text: Formatting.chosen.count(row.rank)
                textFormat: Text.PlainText
                font.pixelSize: 13
                font.bold: true
                color: row.isCurrentUser ? "black" : Theme.palette.secondaryText
            }
        }
        Text {
            Layout.fillWidth: !you.visible
            text: row.displayName
            textFormat: Text.PlainText
            elide: Text.ElideRight
            maximumLineCount: 1
            font.pixelSize: 13
            font.weight: row.isCurrentUser ? Font.DemiBold : Font.Normal
            color: Theme.palette.text
        }
        Rectangle {
            id: you
            objectName: "friend-group-row-you"
            visible: row.isCurrentUser
            implicitWidth: youText.implicitWidth + 12
            implicitHeight: youText.implicitHeight + 4
            radius: height / 2
            color: Qt.alpha(Theme.palette.brand, 0.18)

            Text {
                id: youText
                anchors.centerIn: parent
                text: qsTr("You")
                textFormat: Text.PlainText
                font.pixelSize: 10
                font.weight: Font.DemiBold
                color: Theme.palette.brand
            }
        }
        Item {
            Layout.fillWidth: you.visible
            Layout.minimumWidth: 8
        }
        Text {
            text: qsTr("%1 XP").arg(Formatting.chosen.count(row.xp))
            textFormat: Text.PlainText
            font.pixelSize: 12
            font.weight: Font.DemiBold
            color: Theme.palette.text
        }
        RankDeltaBadge {
            Layout.preferredWidth: 44
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
            known: row.knowsRankDelta
            delta: row.rankDelta
        }
    }

    HoverHighlight {
        cornerRadius: 14
    }
}

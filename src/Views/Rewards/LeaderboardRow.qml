import QtQuick
import QtQuick.Layouts
import Pelfin

// One entry of a board's list card: its rank (in the accent for the top three ranks, wherever
// the entry stands), the name, a "You" tag on the user's own entry, and the XP.
Rectangle {
    id: row

    property real rank: 0
    property string displayName
    property real xp: 0
    property bool isCurrentUser: false
    property bool rankHighlighted: false

    implicitHeight: layout.implicitHeight + 24
    // Heard as one row: "Rank 2, Tom W., 615 XP".
    readonly property bool speaksForContent: true
    Accessible.role: Accessible.Row
    Accessible.name: SpokenText.list([qsTr("Rank %1").arg(rank), displayName,
                                      isCurrentUser ? qsTr("You") : "", xpLabel.text])
    color: isCurrentUser ? Qt.alpha(Theme.palette.cyan, 0.05) : "transparent"

    RowLayout {
        id: layout

        x: 16
        y: 12
        width: row.width - 32
        spacing: 12

        Text {
            objectName: "leaderboard-row-rank"
            Layout.preferredWidth: 36
            text: "#" + row.rank
            textFormat: Text.PlainText
            font.pixelSize: 13
            font.bold: true
            color: row.rankHighlighted ? Theme.palette.cyan : Theme.palette.secondaryText
        }
        Text {
            objectName: "leaderboard-row-name"
            Layout.fillWidth: !row.isCurrentUser
            text: row.displayName
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 13
            font.weight: row.isCurrentUser ? Font.DemiBold : Font.Normal
            color: row.isCurrentUser ? Theme.palette.cyan : Theme.palette.text
        }
        Capsule {
            objectName: "leaderboard-row-you"
            visible: row.isCurrentUser
            tint: Theme.palette.cyan
            text: qsTr("You")
            fillOpacity: 0.1
            horizontalInset: 6
            verticalInset: 2
        }
        Item {
            Layout.fillWidth: row.isCurrentUser
        }
        Text {
            id: xpLabel
            text: qsTr("%1 XP").arg(row.xp)
            textFormat: Text.PlainText
            font.pixelSize: 12
            font.weight: Font.DemiBold
            color: Theme.palette.text
        }
    }
}

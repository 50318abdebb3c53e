pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pelfin

// The top three of a board, left to right second, first and third, each a medal, the name, the
// XP and a bar whose height tells the place. The places come in that order from the board.
// A screen reader hears the board's list, which holds these three first, in their order: the
// podium is how they look, and heard it would say each of them twice.
RowLayout {
    id: podium

    property var places: null

    spacing: 12

    Repeater {
        model: podium.places

        ColumnLayout {
            id: column

            required property int place
            required property string medal
            required property int barHeight
            required property string displayName
            required property real xp
            required property bool isCurrentUser

            objectName: "podium-place-" + place
            // Its texts are not heard either.
            readonly property bool speaksForContent: true
            Accessible.ignored: true
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            Layout.alignment: Qt.AlignBottom
            spacing: 6

            Text {
                Layout.alignment: Qt.AlignHCenter
                text: column.medal
                textFormat: Text.PlainText
                font.pixelSize: 24
            }
            Text {
                objectName: "podium-name"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: column.displayName
                textFormat: Text.PlainText
                elide: Text.ElideRight
                maximumLineCount: 1
                font.pixelSize: 10
                font.weight: Font.DemiBold
                color: column.isCurrentUser ? Theme.palette.cyan : Theme.palette.text
            }
            Text {
                Layout.alignment: Qt.AlignHCenter
                text: qsTr("%1 XP").arg(column.xp)
                textFormat: Text.PlainText
                font.pixelSize: 10
                color: Theme.palette.secondaryText
            }
            Rectangle {
                objectName: "podium-bar"
                Layout.fillWidth: true
                Layout.preferredHeight: column.barHeight
                radius: 8
                antialiasing: true
                color: column.isCurrentUser ? Qt.alpha(Theme.palette.cyan, 0.2)
                                            : Theme.palette.fieldFill
            }
        }
    }
}

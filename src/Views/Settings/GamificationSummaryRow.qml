import QtQuick
import QtQuick.Layouts
import Pelfin

// The game progress as the rewards row's label: XP and level, then the streak and, once any is
// earned, the number of earned badges.
RowLayout {
    id: progress

    property string xpText
    property string levelName
    property string streakText
    // Empty while no badge is earned.
    property string badgesText

    spacing: 14

    Rectangle {
        Layout.topMargin: 4
        Layout.bottomMargin: 4
        implicitWidth: 40
        implicitHeight: 40
        radius: 20
        color: Qt.alpha(Theme.palette.brand, 0.12)
        Accessible.ignored: true

        Symbol {
            anchors.centerIn: parent
            name: "star.fill"
            size: 17
            color: Theme.palette.brand
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 2

        RowLayout {
            spacing: 6
            Text {
                objectName: "progress-xp"
                text: progress.xpText
                textFormat: Text.PlainText
                font.pixelSize: 13
                font.weight: Font.Bold
                color: Theme.palette.text
            }
            Text {
                text: "·"
                textFormat: Text.PlainText
                color: Theme.palette.secondaryText
            }
            Text {
                objectName: "progress-level"
                text: progress.levelName
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: Theme.palette.secondaryText
            }
        }
        RowLayout {
            spacing: 4
            Symbol {
                name: "flame.fill"
                size: 11
                color: Theme.palette.warning
            }
            Text {
                objectName: "progress-streak"
                text: progress.streakText
                textFormat: Text.PlainText
                font.pixelSize: 10
                color: Theme.palette.secondaryText
            }
            Text {
                visible: progress.badgesText.length > 0
                text: "·"
                textFormat: Text.PlainText
                color: Theme.palette.secondaryText
            }
            Symbol {
                visible: progress.badgesText.length > 0
                name: "medal.fill"
                size: 11
                color: Theme.palette.brand
            }
            Text {
                objectName: "progress-badges"
                visible: progress.badgesText.length > 0
                text: progress.badgesText
                textFormat: Text.PlainText
                font.pixelSize: 10
                color: Theme.palette.secondaryText
            }
        }
    }
}

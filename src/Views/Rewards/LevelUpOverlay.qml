pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pelfin

// The celebration of a new level: confetti falls once over a nearly opaque backdrop, the level's
// icon pops in, the level is named with its coin bonus and the milestone badge that came with it,
// and only "Continue" closes it: close requests leave it up.
Item {
    id: overlay

    // The model of the screen that presents it (home, plan, rewards hub), whose profile is
    // celebrated.
    property QtObject profileSource: null
    property bool appeared: false
    readonly property string levelLine: qsTr("Level %1 reached").arg(celebration.level)
    readonly property string bonusLine: qsTr("+%n coins bonus", "", celebration.coinBonus)
    readonly property string badgeHeading: qsTr("Badge unlocked")
    // Its lines are heard as one, the dialog's description after its title, rather than each on
    // its own: a reader speaks a dialog's loose lines only from three words up, so the level's
    // and the badge's names went unsaid.
    readonly property bool speaksForContent: true

    // "Continue": the presenter closes the overlay.
    signal closeRequested()

    objectName: "level-up"
    implicitWidth: 420
    implicitHeight: 620
    Sheet.closesItself: true
    // Without a badge its name and line are blank, which the list leaves out.
    Sheet.description: SpokenText.list([celebration.levelName, levelLine, bonusLine,
                                        celebration.hasBadge ? badgeHeading : "",
                                        celebration.badgeName, celebration.badgeDescription])
    Component.onCompleted: appeared = true

    LevelUpCelebration {
        id: celebration
        profileSource: overlay.profileSource
    }

    Rectangle {
        anchors.fill: parent
        color: Qt.alpha(Theme.palette.surface, 0.96)
    }

    Repeater {
        model: celebration.particles

        ConfettiDot {}
    }

    ColumnLayout {
        x: 32
        width: overlay.width - 64
        anchors.verticalCenter: parent.verticalCenter
        spacing: 0

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: 120
            Layout.preferredHeight: 120
            Layout.bottomMargin: 28
            radius: 60
            color: Qt.alpha(Theme.palette.brand, 0.15)
            scale: overlay.appeared ? 1.0 : 0.3

            Behavior on scale {
                SpringAnimation {
                    spring: 4
                    damping: 0.3
                }
            }

            Symbol {
                objectName: "level-up-icon"
                anchors.centerIn: parent
                name: celebration.icon
                size: 52
                color: Theme.palette.brand
            }
        }
        // Its lines are as wide as the column and centred inside it: a line of its own width
        // kept the width of the last language's words after a switch.
        ColumnLayout {
            Layout.fillWidth: true
            Layout.bottomMargin: 28
            spacing: 8

            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("LEVEL UP").toUpperCase()
                textFormat: Text.PlainText
                Accessible.role: Accessible.Heading
                // Said as words, not spelt out as capitals are.
                Accessible.name: qsTr("Level up")
                Sheet.title: Accessible.name
                font.pixelSize: 11
                font.weight: Font.DemiBold
                font.letterSpacing: 2
                color: Theme.palette.brand
            }
            Text {
                objectName: "level-up-name"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: celebration.levelName
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 31
                font.weight: Font.Black
                font.letterSpacing: -0.5
                color: Theme.palette.text
            }
            Text {
                objectName: "level-up-level"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: overlay.levelLine
                textFormat: Text.PlainText
                font.pixelSize: 14
                color: Theme.palette.secondaryText
            }
        }
        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 40
            implicitWidth: bonus.implicitWidth + 32
            implicitHeight: bonus.implicitHeight + 16
            radius: height / 2
            color: Qt.alpha(Theme.palette.warning, 0.12)
            border.width: 1
            border.color: Qt.alpha(Theme.palette.warning, 0.25)

            Row {
                id: bonus

                anchors.centerIn: parent
                spacing: 6

                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "bitcoinsign.circle.fill"
                    size: 15
                    color: Theme.palette.warning
                }
                Text {
                    objectName: "level-up-bonus"
                    anchors.verticalCenter: parent.verticalCenter
                    text: overlay.bonusLine
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    color: Theme.palette.text
                }
            }
        }
        ColumnLayout {
            objectName: "level-up-badge"
            Layout.fillWidth: true
            Layout.bottomMargin: 36
            visible: celebration.hasBadge
            spacing: 10

            // As wide as the column, as the lines above are.
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: overlay.badgeHeading.toUpperCase()
                textFormat: Text.PlainText
                font.pixelSize: 10
                font.weight: Font.Medium
                font.letterSpacing: 0.6
                color: Theme.palette.secondaryText
            }
            RaisedCard {
                Layout.fillWidth: true
                Layout.preferredHeight: badgeRow.implicitHeight + 28
                cornerRadius: 14

                RowLayout {
                    id: badgeRow

                    x: 14
                    y: 14
                    width: parent.width - 28
                    spacing: 14

                    Rectangle {
                        Layout.preferredWidth: 44
                        Layout.preferredHeight: 44
                        radius: 22
                        color: Qt.alpha(Theme.palette.brand, 0.15)

                        Symbol {
                            anchors.centerIn: parent
                            name: celebration.icon
                            size: 20
                            color: Theme.palette.brand
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2

                        Text {
                            objectName: "level-up-badge-name"
                            Layout.fillWidth: true
                            text: celebration.badgeName
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: 13
                            font.weight: Font.DemiBold
                            color: Theme.palette.text
                        }
                        Text {
                            Layout.fillWidth: true
                            text: celebration.badgeDescription
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: 11
                            color: Theme.palette.secondaryText
                        }
                    }
                }
                Rectangle {
                    anchors.fill: parent
                    radius: 14
                    color: "transparent"
                    border.width: 1
                    border.color: Qt.alpha(Theme.palette.brand, 0.25)
                }
            }
        }
        PrimaryActionButton {
            objectName: "level-up-continue"
            Sheet.closesSheet: true
            Sheet.isDefault: true
            Layout.fillWidth: true
            text: qsTr("Continue")
            tint: Theme.palette.brand
            onClicked: overlay.closeRequested()
        }
    }

    component ConfettiDot: Rectangle {
        id: dot

        required property var modelData
        readonly property var colors: [Theme.palette.brand, "#FF9500", "#FFCC00", "#34C759",
                                       "#FF2D55", "#32ADE6"]
        // Only a dot made once the overlay has appeared falls.
        readonly property bool triggered: overlay.appeared

        x: modelData.x * overlay.width - width / 2
        y: -50 - height / 2
        width: modelData.size
        height: modelData.size
        radius: width / 2
        color: Qt.alpha(colors[modelData.colorIndex], 0.8)

        SequentialAnimation {
            running: dot.triggered
            PauseAnimation {
                duration: dot.modelData.delay * 1000
            }
            ParallelAnimation {
                NumberAnimation {
                    target: dot
                    property: "y"
                    to: overlay.height + 40 - dot.height / 2
                    duration: 1400
                    easing.type: Easing.InQuad
                }
                NumberAnimation {
                    target: dot
                    property: "opacity"
                    to: 0
                    duration: 1400
                    easing.type: Easing.InQuad
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import QtQuick.Shapes
import Pelfin

// The user's current savings quest: a ring of how far it has come with the stage it has
// reached, its deadline and the XP it pays. The values are the roles of the screen object's
// quest card.
GameCardFrame {
    id: card

    required property string name
    required property double ringFraction
    required property string percentText
    required property string stageLabel
    required property int stageTone
    required property string deadlineLabel
    required property string rewardText

    readonly property color stageColor: HomeTone.color(Theme.palette, stageTone)

    objectName: "current-quest-card"
    glowTint: Theme.palette.blue
    spokenName: SpokenText.list([qsTr("Current Goal"), name, percentText, stageLabel,
                                 deadlineLabel, rewardText])

    RowLayout {
        spacing: 6
        Symbol {
            name: "target"
            size: 12
            font.weight: Font.DemiBold
            color: Theme.palette.blue
        }
        Text {
            text: qsTr("Current Goal")
            textFormat: Text.PlainText
            font.pixelSize: 10
            font.weight: Font.DemiBold
            font.capitalization: Font.AllUppercase
            font.letterSpacing: 0.6
            color: Theme.palette.blue
        }
    }
    RowLayout {
        Layout.fillWidth: true
        spacing: 16

        Item {
            implicitWidth: 60
            implicitHeight: 60

            ClippedShape {
                id: ring

                anchors.fill: parent
                readonly property real r: (width - 6) / 2

                ShapePath {
                    strokeColor: Theme.palette.fieldBorder
                    strokeWidth: 6
                    fillColor: "transparent"
                    capStyle: ShapePath.FlatCap
                    PathAngleArc {
                        centerX: ring.width / 2
                        centerY: ring.height / 2
                        radiusX: ring.r
                        radiusY: ring.r
                        startAngle: 0
                        sweepAngle: 360
                    }
                }
                ShapePath {
                    strokeColor: card.ringFraction > 0 ? card.stageColor : "transparent"
                    strokeWidth: 6
                    fillColor: "transparent"
                    capStyle: ShapePath.RoundCap
                    PathAngleArc {
                        centerX: ring.width / 2
                        centerY: ring.height / 2
                        radiusX: ring.r
                        radiusY: ring.r
                        startAngle: -90
                        sweepAngle: 360 * card.ringFraction
                    }
                }
            }
            Text {
                objectName: "quest-percent"
                anchors.centerIn: parent
                text: card.percentText
                textFormat: Text.PlainText
                font.pixelSize: 11
                font.weight: Font.Bold
                color: Theme.palette.text
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Text {
                objectName: "quest-name"
                Layout.fillWidth: true
                text: card.name
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.pixelSize: 15
                font.weight: Font.Bold
                font.letterSpacing: -0.3
                color: Theme.palette.text
            }
            Capsule {
                objectName: "quest-stage"
                tint: card.stageColor
                text: card.stageLabel
                fillOpacity: 0.12
                horizontalInset: 8
                verticalInset: 2
            }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        Text {
            objectName: "quest-deadline"
            text: card.deadlineLabel
            textFormat: Text.PlainText
            font.pixelSize: 10
            font.weight: Font.Medium
            color: Theme.palette.secondaryText
        }
        Item {
            Layout.fillWidth: true
        }
        RowLayout {
            spacing: 3
            Symbol {
                name: "star.fill"
                size: 10
                color: Theme.palette.indigo
            }
            Text {
                objectName: "quest-reward"
                text: card.rewardText
                textFormat: Text.PlainText
                font.pixelSize: 10
                font.weight: Font.Medium
                color: Theme.palette.indigo
            }
        }
    }
}

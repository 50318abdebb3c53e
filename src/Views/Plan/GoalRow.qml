import QtQuick
import QtQuick.Layouts
import Pelfin

// One savings goal in the goals pane: its progress ring, name, account, stage and amounts. It
// only draws; the pane selects and acts.
RaisedCard {
    id: row

    // A goal entry of PlanScreenController.goalEntries.
    property var goal: ({})

    readonly property color labelColor: toneColor(goal.labelTone ?? 4)

    // In the order of GoalProgress::Tone.
    function toneColor(tone: int): color {
        switch (tone) {
        case 0: return Theme.palette.blue
        case 1: return Theme.palette.cyan
        case 2: return Theme.palette.warning
        case 3: return Qt.alpha(Theme.palette.secondaryText, 0.6)
        case 5: return Theme.palette.brand
        case 6: return Theme.palette.danger
        default: return Theme.palette.secondaryText
        }
    }

    objectName: "goal-row"
    cornerRadius: 16
    implicitHeight: line.implicitHeight + 32
    Accessible.role: Accessible.Button
    Accessible.name: [goal.name, goal.stageLabel, goal.amounts].join(", ")

    RowLayout {
        id: line
        x: 16
        y: 16
        width: row.width - 32
        spacing: 16

        GoalProgressRing {
            Layout.preferredWidth: 60
            Layout.preferredHeight: 60
            fraction: row.goal.fraction ?? 0
            percent: row.goal.percent ?? 0
            percentText: (row.goal.percent ?? 0) + "%"
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 6

            RowLayout {
                Layout.fillWidth: true
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.alignment: Qt.AlignTop
                    spacing: 2
                    Text {
                        Layout.fillWidth: true
                        text: row.goal.name ?? ""
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        color: Theme.palette.text
                    }
                    RowLayout {
                        visible: (row.goal.accountName ?? "").length > 0
                        spacing: 3
                        Symbol {
                            name: "building.columns"
                            size: 9
                            color: Theme.palette.secondaryText
                        }
                        Text {
                            text: row.goal.accountName ?? ""
                            textFormat: Text.PlainText
                            font.pixelSize: 10
                            color: Theme.palette.secondaryText
                        }
                    }
                }
                Rectangle {
                    Layout.alignment: Qt.AlignTop
                    implicitWidth: stage.implicitWidth + 14
                    implicitHeight: stage.implicitHeight + 6
                    radius: height / 2
                    color: Qt.alpha(row.labelColor, 0.1)
                    Text {
                        id: stage
                        anchors.centerIn: parent
                        text: row.goal.stageLabel ?? ""
                        textFormat: Text.PlainText
                        font.pixelSize: 10
                        font.weight: Font.DemiBold
                        color: row.labelColor
                    }
                }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 6
                Text {
                    Layout.fillWidth: true
                    text: row.goal.amounts ?? ""
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 10
                    color: Theme.palette.secondaryText
                }
                RowLayout {
                    visible: (row.goal.isCompleted ?? false) && (row.goal.xpAwarded ?? 0) > 0
                    spacing: 3
                    Symbol {
                        name: "star.fill"
                        size: 9
                        color: Theme.palette.indigo
                    }
                    Text {
                        text: qsTr("+%1 XP").arg(row.goal.xpAwarded ?? 0)
                        textFormat: Text.PlainText
                        font.pixelSize: 10
                        font.weight: Font.DemiBold
                        color: Theme.palette.indigo
                    }
                }
            }
        }
    }
}

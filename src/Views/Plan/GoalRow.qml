import QtQuick
import QtQuick.Layouts
import Pelfin

// One savings goal in the goals pane: its progress ring, name, account, stage and amounts. It
// only draws; the pane selects and acts.
RaisedCard {
    id: row

    // A goal entry of PlanScreenController.goalEntries.
    property var goal: ({})

    readonly property GoalTones tones: GoalTones {}
    readonly property color labelColor: tones.color(goal.labelTone ?? 4)
    readonly property bool showsXP: (goal.isCompleted ?? false) && (goal.xpAwarded ?? 0) > 0

    objectName: "goal-row"
    cornerRadius: 16
    implicitHeight: line.implicitHeight + 32
    readonly property bool speaksForContent: true
    // What opens the row in its pane speaks for it, the ring's stage and percent among the rest.
    readonly property string spokenName: SpokenText.list([
            goal.name ?? "", goal.spokenProgress ?? "", goal.accountName ?? "", goal.amounts ?? "",
            goal.deadline ?? "", row.showsXP ? xpAward.text : ""])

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
            percentText: row.goal.percentText ?? ""
            spokenProgress: row.goal.spokenProgress ?? ""
            color: row.tones.color(row.goal.stageTone ?? 3)
            completed: row.goal.isCompleted ?? false
            identity: row.goal.id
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
                    objectName: "goal-row-deadline"
                    visible: (row.goal.deadline ?? "").length > 0
                    spacing: 3
                    Symbol {
                        name: "calendar"
                        size: 9
                        color: Theme.palette.secondaryText
                    }
                    Text {
                        text: row.goal.deadline ?? ""
                        textFormat: Text.PlainText
                        font.pixelSize: 10
                        color: Theme.palette.secondaryText
                    }
                }
                Rectangle {
                    visible: row.showsXP
                    implicitWidth: xpChip.implicitWidth + 14
                    implicitHeight: xpChip.implicitHeight + 4
                    radius: height / 2
                    color: Qt.alpha(Theme.palette.indigo, 0.1)
                    RowLayout {
                        id: xpChip
                        anchors.centerIn: parent
                        spacing: 3
                        Symbol {
                            name: "star.fill"
                            size: 9
                            color: Theme.palette.indigo
                        }
                        Text {
                            id: xpAward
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
}

import QtQuick
import QtQuick.Layouts
import Pelfin

// One savings goal in the goals pane's grid: its progress ring, name, amounts and stage. It only
// draws; the pane selects and acts.
PaneTile {
    id: tile

    // A goal entry of PlanScreenController.goalEntries.
    property var goal: ({})

    readonly property GoalTones tones: GoalTones {}
    readonly property color stageColor: tones.color(goal.stageTone ?? 3)
    // The stage colour a tile outline takes; the pane's tiles are drawn without one.
    readonly property color borderColor: Qt.alpha(stageColor, goal.tileBorderOpacity ?? 0.15)

    objectName: "goal-tile"
    // The ring beside says the stage and the percent.
    readonly property bool speaksForContent: true
    // What opens the tile in its pane speaks for it.
    readonly property string spokenName: SpokenText.list([goal.name ?? "", goal.spokenProgress ?? "",
                                                          goal.amounts ?? ""])

    GoalProgressRing {
        Layout.preferredWidth: 60
        Layout.preferredHeight: 60
        fraction: tile.goal.fraction ?? 0
        percent: tile.goal.percent ?? 0
        percentText: tile.goal.percentText ?? ""
        spokenProgress: tile.goal.spokenProgress ?? ""
        color: tile.stageColor
        completed: tile.goal.isCompleted ?? false
        identity: tile.goal.id
    }
    Item {
        Layout.fillHeight: true
        Layout.minimumHeight: 4
    }
    Text {
        Layout.fillWidth: true
        text: tile.goal.name ?? ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        font.pixelSize: 13
        font.weight: Font.DemiBold
        color: Theme.palette.text
    }
    Text {
        Layout.fillWidth: true
        text: tile.goal.amounts ?? ""
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        font.pixelSize: 10
        color: Theme.palette.secondaryText
    }
    Text {
        objectName: "goal-tile-stage"
        Layout.fillWidth: true
        text: tile.goal.stageLabel ?? ""
        textFormat: Text.PlainText
        elide: Text.ElideRight
        maximumLineCount: 1
        font.pixelSize: 10
        font.weight: Font.Medium
        color: tile.tones.color(tile.goal.labelTone ?? 4)
    }
}

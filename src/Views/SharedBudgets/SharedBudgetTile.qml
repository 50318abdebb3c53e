import QtQuick
import QtQuick.Layouts
import Pelfin

// One shared budget as a tile of a grid: its name and people, the spent amount over the limit,
// the bar and the progress line. Read out as one element; the grid makes the tile open the
// budget.
PaneTile {
    id: tile

    // An entry of SharedBudgetsSectionScreen.entries.
    property var budget: ({})

    readonly property color tint: tile.budget.tone === "over" ? Theme.palette.danger
                                  : tile.budget.tone === "nearLimit" ? Theme.palette.warning
                                                                    : Theme.palette.brand

    objectName: "shared-budget-tile"
    readonly property bool speaksForContent: true
    // What opens the tile in its pane speaks for it.
    readonly property string spokenName: [tile.budget.name, tile.budget.peopleText,
                                          tile.budget.spentText, tile.budget.ofLimitText,
                                          tile.budget.progressText].join(", ")

    Text {
        objectName: "shared-budget-tile-name"
        Layout.fillWidth: true
        text: tile.budget.name ?? ""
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
        text: tile.budget.peopleText ?? ""
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.pixelSize: 10
        color: Theme.palette.secondaryText
    }
    Item {
        Layout.fillHeight: true
        Layout.minimumHeight: 4
    }
    Text {
        objectName: "shared-budget-tile-spent"
        Layout.fillWidth: true
        text: tile.budget.spentText ?? ""
        textFormat: Text.PlainText
        maximumLineCount: 1
        elide: Text.ElideRight
        font.pixelSize: 17
        font.weight: Font.Bold
        color: Theme.palette.text
    }
    Text {
        Layout.fillWidth: true
        text: tile.budget.ofLimitText ?? ""
        textFormat: Text.PlainText
        maximumLineCount: 1
        elide: Text.ElideRight
        font.pixelSize: 10
        color: Theme.palette.secondaryText
    }
    SpendBar {
        Layout.fillWidth: true
        Layout.topMargin: 2
        fraction: tile.budget.fill ?? 0
        color: tile.tint
    }
    Text {
        objectName: "shared-budget-tile-progress"
        Layout.fillWidth: true
        text: tile.budget.progressText ?? ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        font.pixelSize: 10
        font.weight: Font.Medium
        color: tile.tint
    }
}

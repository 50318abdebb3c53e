import QtQuick
import QtQuick.Layouts
import Pelfin

// One category budget as a tile of the budgets grid: the same facts as its row, without the
// spent line and the points. Read out as one element. The grid makes the whole tile open the
// budget.
PaneTile {
    id: tile

    // A CategoryBudget.
    property var budget: null

    objectName: "budget-tile"
    readonly property bool speaksForContent: true
    // What opens the tile in its pane speaks for it.
    readonly property string spokenName: SpokenText.list([figures.name, figures.statusLine,
                                                          figures.headlineAmount,
                                                          figures.shortLimitLine])

    BudgetFigures {
        id: figures
        budget: tile.budget
    }

    Text {
        objectName: "tile-name"
        Layout.fillWidth: true
        text: figures.name
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        font.pixelSize: 13
        font.weight: Font.DemiBold
        color: Theme.palette.text
    }
    OneLine {
        objectName: "tile-status-line"
        text: figures.statusLine
        font.pixelSize: 10
        font.weight: Font.Medium
        color: figures.statusColor
    }
    Item {
        Layout.fillHeight: true
        Layout.minimumHeight: 4
    }
    OneLine {
        objectName: "tile-headline"
        text: figures.headlineAmount
        font.pixelSize: 17
        font.weight: Font.Bold
        color: Theme.palette.text
    }
    OneLine {
        objectName: "tile-limit-line"
        text: figures.shortLimitLine
        font.pixelSize: 10
        color: Theme.palette.secondaryText
    }
    SpendBar {
        Layout.fillWidth: true
        Layout.topMargin: 2
        fraction: figures.barFraction
        color: figures.statusColor
    }

    // One line that shrinks to 70 % of its size before it is cut short.
    component OneLine: Text {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        maximumLineCount: 1
        elide: Text.ElideRight
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Math.floor(font.pixelSize * 0.7)
    }
}

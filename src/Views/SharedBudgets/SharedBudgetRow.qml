import QtQuick
import QtQuick.Layouts
import Pelfin

// One shared budget as a full-width card of the list: its name over the category, period and
// people, the bar, and the amounts beside the progress line. Read out as one element; the list
// makes the whole card open the budget.
RaisedCard {
    id: row

    // An entry of SharedBudgetsSectionScreen.entries.
    property var budget: ({})

    readonly property color tint: row.budget.tone === "over" ? Theme.palette.danger
                                  : row.budget.tone === "nearLimit" ? Theme.palette.warning
                                                                    : Theme.palette.brand

    objectName: "shared-budget-row"
    cornerRadius: 16
    implicitHeight: column.implicitHeight + 32
    readonly property bool speaksForContent: true
    // What opens the row in its pane speaks for it.
    readonly property string spokenName: [row.budget.name, row.budget.detailLine,
                                          row.budget.amountsText, row.budget.progressText].join(", ")

    ColumnLayout {
        id: column

        x: 16
        y: 16
        width: row.width - 32
        spacing: 12

        ColumnLayout {
            Layout.fillWidth: true
            Layout.rightMargin: 8
            spacing: 3

            Text {
                objectName: "shared-budget-row-name"
                Layout.fillWidth: true
                text: row.budget.name ?? ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: Theme.palette.text
            }
            Text {
                objectName: "shared-budget-row-detail"
                Layout.fillWidth: true
                text: row.budget.detailLine ?? ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 10
                color: Theme.palette.secondaryText
            }
        }
        SpendBar {
            Layout.fillWidth: true
            fraction: row.budget.fill ?? 0
            color: row.tint
        }
        // Placed by anchors: a layout here kept the width of the amounts from before they came,
        // drawing the figures past their box.
        Item {
            Layout.fillWidth: true
            implicitHeight: Math.max(amounts.implicitHeight, progress.implicitHeight)

            Text {
                id: amounts
                objectName: "shared-budget-row-amounts"
                text: row.budget.amountsText ?? ""
                textFormat: Text.PlainText
                font.pixelSize: 11
                font.weight: Font.DemiBold
                color: Theme.palette.text
            }
            Text {
                id: progress
                objectName: "shared-budget-row-progress"
                anchors.left: amounts.right
                anchors.leftMargin: 8
                anchors.right: parent.right
                text: row.budget.progressText ?? ""
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignRight
                font.pixelSize: 10
                font.weight: Font.Medium
                color: row.tint
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Pelfin

// One category budget as a row of the budgets list: its name, status or period line, the amount
// left against the limit, the spend bar, what was spent and the points its last closed period
// earned. The list makes the whole row open the budget.
RaisedCard {
    id: row

    // A CategoryBudget, and its most recent closed BudgetPeriod or null.
    property var budget: null
    property var latestClosedPeriod: null
    property bool showsPeriodType: false

    objectName: "budget-progress-row"
    readonly property bool speaksForContent: true
    // What opens the row in its pane speaks for it.
    readonly property string spokenName: SpokenText.list([
            figures.name, figures.statusLine, figures.headlineAmount, figures.limitLine,
            figures.spentLine, figures.xpAwarded > 0 ? qsTr("+%1 XP").arg(figures.xpAwarded) : ""])
    cornerRadius: 16
    implicitWidth: column.implicitWidth + 32
    implicitHeight: column.implicitHeight + 32

    BudgetFigures {
        id: figures
        budget: row.budget
        latestClosedPeriod: row.latestClosedPeriod
    }

    ColumnLayout {
        id: column

        x: 16
        y: 16
        width: row.width - 32
        spacing: 12

        RowLayout {
            Layout.fillWidth: true

            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                spacing: 3

                RowLayout {
                    spacing: 8

                    Text {
                        objectName: "budget-name"
                        text: figures.name
                        textFormat: Text.PlainText
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                        color: Theme.palette.text
                    }
                    PeriodTypeBadge {
                        visible: row.showsPeriodType
                        periodType: figures.periodType
                    }
                }
                Text {
                    objectName: "budget-status-line"
                    text: figures.statusLine
                    textFormat: Text.PlainText
                    font.pixelSize: 10
                    font.weight: Font.Medium
                    color: figures.statusColor
                }
            }
            Item {
                Layout.fillWidth: true
            }
            ColumnLayout {
                Layout.alignment: Qt.AlignTop
                spacing: 3

                Text {
                    objectName: "budget-headline"
                    Layout.alignment: Qt.AlignRight
                    text: figures.headlineAmount
                    textFormat: Text.PlainText
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    color: Theme.palette.text
                }
                Text {
                    objectName: "budget-limit-line"
                    Layout.alignment: Qt.AlignRight
                    text: figures.limitLine
                    textFormat: Text.PlainText
                    font.pixelSize: 10
                    color: Theme.palette.secondaryText
                }
            }
        }
        SpendBar {
            Layout.fillWidth: true
            fraction: figures.barFraction
            color: figures.statusColor
        }
        RowLayout {
            Layout.fillWidth: true

            Text {
                objectName: "budget-spent-line"
                visible: text.length > 0
                text: figures.spentLine
                textFormat: Text.PlainText
                font.pixelSize: 10
                color: Theme.palette.secondaryText
            }
            Item {
                Layout.fillWidth: true
            }
            Capsule {
                objectName: "budget-xp-pill"
                visible: figures.xpAwarded > 0
                tint: Theme.palette.indigo
                symbol: "star.fill"
                spacing: 4
                fontWeight: Font.Medium
                fillOpacity: 0.1
                text: qsTr("+%1 XP").arg(figures.xpAwarded)
            }
        }
    }
}

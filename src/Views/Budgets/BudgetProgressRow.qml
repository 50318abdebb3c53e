import QtQuick
import Pelfin

// One category budget as a row of the budgets list: its name, status or period line, the amount
// left against the limit, the spend bar, what was spent and the points its last closed period
// earned. The list makes the whole row open the budget.
//
// Placed by anchors and columns rather than nested layouts: the row is given its width by the
// list before the budget's figures come, and nested layouts kept the width of the empty figures,
// cutting the amount at the list's edge. The figures take the room they need on the right; the
// name and status give way before them.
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
    implicitWidth: Math.ceil(names.implicitWidth + amounts.width) + 8 + 32
    implicitHeight: content.implicitHeight + 32

    BudgetFigures {
        id: figures
        budget: row.budget
        latestClosedPeriod: row.latestClosedPeriod
    }

    Column {
        id: content

        x: 16
        y: 16
        width: row.width - 32
        spacing: 12

        Item {
            width: parent.width
            height: Math.max(names.implicitHeight, amounts.height)

            Column {
                id: names
                anchors.left: parent.left
                anchors.right: amounts.left
                anchors.rightMargin: 8
                spacing: 3

                Row {
                    width: parent.width
                    spacing: 8

                    Text {
                        objectName: "budget-name"
                        // Whole pixels, or the name loses its last fraction of one.
                        width: Math.min(Math.ceil(implicitWidth),
                                        parent.width - (badge.visible ? badge.width + 8 : 0))
                        anchors.verticalCenter: parent.verticalCenter
                        text: figures.name
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                        color: Theme.palette.text
                    }
                    PeriodTypeBadge {
                        id: badge
                        anchors.verticalCenter: parent.verticalCenter
                        visible: row.showsPeriodType
                        periodType: figures.periodType
                    }
                }
                // Its days left are a figure: it wraps rather than lose them.
                Text {
                    objectName: "budget-status-line"
                    width: parent.width
                    text: figures.statusLine
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 10
                    font.weight: Font.Medium
                    color: figures.statusColor
                }
            }
            // A column sizes itself by its widest text whenever a text changes.
            Column {
                id: amounts
                anchors.right: parent.right
                spacing: 3

                Text {
                    objectName: "budget-headline"
                    anchors.right: parent.right
                    text: figures.headlineAmount
                    textFormat: Text.PlainText
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    color: Theme.palette.text
                }
                Text {
                    objectName: "budget-limit-line"
                    anchors.right: parent.right
                    text: figures.limitLine
                    textFormat: Text.PlainText
                    font.pixelSize: 10
                    color: Theme.palette.secondaryText
                }
            }
        }
        SpendBar {
            width: parent.width
            fraction: figures.barFraction
            color: figures.statusColor
        }
        Item {
            width: parent.width
            height: Math.max(spent.text.length > 0 ? spent.implicitHeight : 0,
                             figures.xpAwarded > 0 ? xpPill.implicitHeight : 0)

            Text {
                id: spent
                objectName: "budget-spent-line"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(Math.ceil(implicitWidth),
                                parent.width - (xpPill.visible ? xpPill.width + 8 : 0))
                visible: text.length > 0
                text: figures.spentLine
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 10
                color: Theme.palette.secondaryText
            }
            Capsule {
                id: xpPill
                objectName: "budget-xp-pill"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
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

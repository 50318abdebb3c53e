pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pelfin
import PelfinControls

// The planner's cards for the overview shown: income, budgets, other spending, the bills not in a
// budget and the summary. A file of its own, so that the planner builds it in the background: Qt
// 6.4's Loader cannot build a bound component.
CardGrid {
    id: cards

    required property PeriodPlannerScreen planner

    objectName: "planner-cards"
    columnRowSpacing: 20
    stackSpacing: 20

    PlannerTableCard {
        objectName: "planner-income"
        title: qsTr("Income")
        accent: Theme.palette.blue
        rows: cards.planner.incomeRows
        totals: cards.planner.incomeTotals
        emptyText: qsTr("No income is expected or has come in this period.")
    }
    ColumnLayout {
        objectName: "planner-budgets"
        spacing: 0

        PlannerTableCard {
            visible: cards.planner.budgetRows.count > 0
            Layout.fillWidth: true
            title: qsTr("Budgets")
            accent: Theme.palette.warning
            rows: cards.planner.budgetRows
            totals: cards.planner.budgetTotals
            onLineOpened: destination => cards.planner.open(destination)

            PlannerDivider {}
            AddBudgetButton {
                Layout.fillWidth: true
                onClicked: cards.planner.addBudget()
            }
        }
        PlannerSectionHeading {
            visible: cards.planner.budgetRows.count === 0
            Layout.leftMargin: 24
            Layout.bottomMargin: 8
            title: qsTr("Budgets")
            accent: Theme.palette.warning
        }
        RaisedCard {
            objectName: "planner-budgets-empty"
            visible: cards.planner.budgetRows.count === 0
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            implicitHeight: emptyBudgets.implicitHeight + 48

            ColumnLayout {
                id: emptyBudgets
                x: 16
                y: 24
                width: parent.width - 32
                spacing: 6

                Symbol {
                    Layout.alignment: Qt.AlignHCenter
                    name: "tray"
                    size: 22
                    color: Theme.palette.secondaryText
                    opacity: 0.6
                }
                Text {
                    Layout.alignment: Qt.AlignHCenter
                    text: qsTr("No active budgets for this period")
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    font.weight: Font.Medium
                    color: Theme.palette.text
                }
                Text {
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.Wrap
                    text: qsTr("Set a budget to track spending against your income.")
                    textFormat: Text.PlainText
                    font.pixelSize: 10
                    color: Theme.palette.secondaryText
                }
                PlainButton {
                    objectName: "planner-set-budget"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 6
                    flat: true
                    text: qsTr("Set a Budget")
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                    palette.buttonText: Theme.palette.brand
                    onClicked: cards.planner.addBudget()
                }
            }
        }
    }
    PlannerTableCard {
        objectName: "planner-other-spending"
        visible: cards.planner.otherRows.count > 0
        title: qsTr("Other spending")
        accent: Theme.palette.orange
        rows: cards.planner.otherRows
        totals: cards.planner.otherTotals
        onLineOpened: destination => cards.planner.open(destination)
    }
    ColumnLayout {
        objectName: "planner-bills"
        visible: cards.planner.billRows.count > 0
        spacing: 0

        PlannerSectionHeading {
            Layout.leftMargin: 24
            Layout.bottomMargin: 8
            title: qsTr("Upcoming bills not in a budget")
            accent: Theme.palette.indigo
        }
        RaisedCard {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            implicitHeight: billList.implicitHeight

            // A positioner, like the table cards' lines: the bills come and
            // go with the period.
            Column {
                id: billList
                width: parent.width

                Repeater {
                    model: cards.planner.billRows

                    UpcomingBillRow {
                        width: billList.width
                        onOpened: destination => cards.planner.open(destination)
                    }
                }
            }
        }
    }
    ColumnLayout {
        visible: cards.planner.vm.hasSummary
        spacing: 0

        PlannerSummaryCard {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            screen: cards.planner
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Pelfin

// The period's summary: income, expenses and what is left, then, for a period already under way,
// the share of income spent with its bar.
RaisedCard {
    id: card

    required property PeriodPlannerScreen screen
    readonly property plannerSummary summary: screen.vm.summary

    objectName: "planner-summary"
    implicitHeight: column.implicitHeight

    component SummaryLine: RowLayout {
        id: summaryLine

        property string label
        property string amount
        property color dot

        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        Layout.topMargin: 10
        Layout.bottomMargin: 10

        spacing: 6
        readonly property bool speaksForContent: true
        Accessible.role: Accessible.StaticText
        Accessible.name: SpokenText.list([label, amount])

        Rectangle {
            implicitWidth: 8
            implicitHeight: 8
            radius: 4
            color: Qt.alpha(summaryLine.dot, 0.2)
        }
        Text {
            Layout.fillWidth: true
            text: summaryLine.label
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: Theme.palette.secondaryText
        }
        Text {
            text: summaryLine.amount
            textFormat: Text.PlainText
            font.pixelSize: 12
            font.weight: Font.DemiBold
            color: Theme.palette.text
        }
    }

    ColumnLayout {
        id: column
        width: parent.width
        spacing: 0

        Text {
            objectName: "planner-summary-title"
            Layout.leftMargin: 16
            Layout.topMargin: 16
            Layout.bottomMargin: 12
            Accessible.role: Accessible.Heading
            text: qsTr("Summary")
            textFormat: Text.PlainText
            font.pixelSize: 14
            font.bold: true
            color: Theme.palette.text
        }
        SummaryLine {
            label: card.summary.incomeLabel
            amount: card.screen.incomeAmount
            dot: Theme.palette.blue
        }
        PlannerDivider {
            Layout.rightMargin: 16
            inset: 16
        }
        SummaryLine {
            label: card.summary.expensesLabel
            amount: card.screen.expensesAmount
            dot: Theme.palette.warning
        }
        PlannerDivider {
            Layout.rightMargin: 16
            inset: 16
        }
        RowLayout {
            objectName: "planner-balance"
            Layout.fillWidth: true
            Layout.margins: 16
            Layout.topMargin: 10
            Layout.bottomMargin: card.summary.showsIncomeSpent ? 10 : 16
            readonly property bool speaksForContent: true
            Accessible.role: Accessible.StaticText
            Accessible.name: SpokenText.list([card.summary.balanceLabel, balance.text])

            Text {
                Layout.fillWidth: true
                text: card.summary.balanceLabel
                textFormat: Text.PlainText
                font.pixelSize: 12
                font.weight: Font.DemiBold
                color: Theme.palette.text
            }
            Symbol {
                name: card.screen.balanceIsNegative ? "arrow.down.right" : "arrow.up.right"
                size: 11
                font.bold: true
                color: balance.color
            }
            Text {
                id: balance
                text: card.screen.balanceAmount
                textFormat: Text.PlainText
                font.pixelSize: 12
                font.bold: true
                color: card.screen.balanceIsNegative ? Theme.palette.danger : Theme.palette.indigo
            }
        }
        PlannerDivider {
            visible: card.summary.showsIncomeSpent
            Layout.rightMargin: 16
            inset: 16
        }
        RowLayout {
            objectName: "planner-income-spent"
            visible: card.summary.showsIncomeSpent
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 10
            Layout.bottomMargin: 16
            readonly property bool speaksForContent: true
            Accessible.role: Accessible.StaticText
            Accessible.name: SpokenText.list([incomeSpentCaption.text, incomeSpentFigure.text])

            Text {
                id: incomeSpentCaption
                Layout.fillWidth: true
                text: qsTr("% Income Spent")
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: Theme.palette.secondaryText
            }
            ColumnLayout {
                spacing: 4
                Text {
                    id: incomeSpentFigure
                    objectName: "planner-income-spent-text"
                    Layout.alignment: Qt.AlignRight
                    text: card.screen.incomeSpentText
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    color: card.screen.incomeSpentColor
                }
                SpendBar {
                    implicitWidth: 100
                    implicitHeight: 6
                    fraction: card.screen.incomeSpentFraction
                    color: card.screen.incomeSpentColor
                }
            }
        }
    }
}

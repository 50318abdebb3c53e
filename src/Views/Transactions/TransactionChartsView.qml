pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pelfin

// A card that charts one month of transactions in two tabs: "Daily Spend", each day's expenses
// and income side by side across the month, and "By Category", a donut of the month's expense
// categories with a legend. It always opens on the daily tab; the tabs are its only action.
RaisedCard {
    id: card

    // A MonthSummary, the month's list of DailySpend (oldest day first) and its number of days.
    property var summary: null
    property var dailySpends: null
    property int daysInMonth: 0
    // The height of the chart area under the tabs.
    property real contentHeight: 200
    // "daily" or "breakdown".
    property string activeTab: "daily"

    objectName: "transaction-charts"
    cornerRadius: 14
    implicitWidth: column.implicitWidth + 32
    implicitHeight: column.implicitHeight + 32

    component EmptyState: Text {
        objectName: "chart-empty-state"
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.pixelSize: 11
        color: Theme.palette.secondaryText
    }
    component LegendItem: RowLayout {
        property alias colour: dot.color
        property alias text: name.text

        spacing: 4

        Rectangle {
            id: dot

            implicitWidth: 7
            implicitHeight: 7
            radius: 3.5
        }
        Text {
            id: name

            textFormat: Text.PlainText
            font.pixelSize: 10
            color: Theme.palette.secondaryText
        }
    }
    component AxisLabel: Text {
        textFormat: Text.PlainText
        // The chart's summary says what the axes show.
        Accessible.ignored: true
        font.pixelSize: 10
        color: Theme.palette.secondaryText
    }

    CategoryBreakdown {
        id: breakdown
        summary: card.summary
    }

    ColumnLayout {
        id: column

        x: 16
        y: 16
        width: card.width - 32
        spacing: 14

        GlassSegmentedPicker {
            Layout.fillWidth: true
            identifier: "chart"
            options: ListModel {
                ListElement {
                    key: "daily"
                    title: qsTr("Daily Spend")
                }
                ListElement {
                    key: "breakdown"
                    title: qsTr("By Category")
                }
            }
            selection: card.activeTab
            label: qsTr("Chart")
            onChosen: option => card.activeTab = option
        }
        Item {
            Layout.fillWidth: true
            Layout.preferredHeight: card.contentHeight
            Layout.minimumHeight: card.contentHeight
            Layout.maximumHeight: card.contentHeight

            // The daily tab.
            Item {
                objectName: "daily-chart"
                anchors.fill: parent
                visible: card.activeTab !== "breakdown"

                EmptyState {
                    anchors.fill: parent
                    visible: daily.isEmpty
                    text: qsTr("No spending data this month")
                }
                ColumnLayout {
                    anchors.fill: parent
                    visible: !daily.isEmpty
                    spacing: 10

                    RowLayout {
                        spacing: 12

                        LegendItem {
                            colour: Theme.palette.danger
                            text: qsTr("Expenses")
                        }
                        LegendItem {
                            objectName: "daily-income-legend"
                            visible: daily.hasIncome
                            colour: Theme.palette.brand
                            text: qsTr("Income")
                        }
                    }
                    Item {
                        Layout.fillWidth: true
                        Layout.fillHeight: true

                        Item {
                            id: amountLabels

                            // As wide as the widest label, measured again as labels come, go and
                            // change. Not childrenRect: the labels' places follow the plot, which
                            // is placed after this width. Not a binding over the labels either: a
                            // background build makes them after their count has changed, and the
                            // binding, run then, would find none and never run again.
                            function measure() {
                                let widest = 0
                                for (let i = 0; i < amountTickLabels.count; ++i) {
                                    const label = amountTickLabels.itemAt(i)
                                    if (label)
                                        widest = Math.max(widest, label.implicitWidth)
                                }
                                width = widest
                            }

                            objectName: "daily-amount-labels"
                            height: daily.height

                            Repeater {
                                id: amountTickLabels

                                model: daily.amountTicks
                                onItemAdded: amountLabels.measure()
                                onItemRemoved: amountLabels.measure()

                                AxisLabel {
                                    required property real modelData
                                    required property int index

                                    y: (daily.amountTickPositions[index] ?? 0) - height / 2
                                    text: Formatting.chosen.compactCurrency(modelData)
                                    onImplicitWidthChanged: amountLabels.measure()
                                }
                            }
                        }
                        DailySpendPlot {
                            id: daily

                            objectName: "daily-plot"
                            x: amountLabels.width + 6
                            y: 6
                            width: parent.width - x
                            height: parent.height - 24
                            dailySpends: card.dailySpends
                            daysInMonth: card.daysInMonth
                            expenseColor: Theme.palette.danger
                            incomeColor: Theme.palette.brand
                            gridColor: Theme.palette.fieldBorder
                            formatter: Formatting.chosen
                            Accessible.role: Accessible.Chart
                            Accessible.name: summary
                        }
                        Repeater {
                            model: daily.dayTicks

                            AxisLabel {
                                required property real modelData
                                required property int index

                                x: daily.x + (daily.dayTickPositions[index] ?? 0) - width / 2
                                y: daily.y + daily.height + 4
                                text: String(modelData)
                            }
                        }
                    }
                }
            }

            // The breakdown tab.
            Item {
                objectName: "breakdown-chart"
                anchors.fill: parent
                visible: card.activeTab === "breakdown"

                EmptyState {
                    anchors.fill: parent
                    visible: !breakdown.hasExpenses
                    text: qsTr("No expense data this month")
                }
                RowLayout {
                    anchors.fill: parent
                    anchors.topMargin: 4
                    visible: breakdown.hasExpenses
                    spacing: 16

                    Item {
                        Layout.alignment: Qt.AlignVCenter
                        implicitWidth: 140
                        implicitHeight: 140

                        DonutPlot {
                            objectName: "breakdown-donut"
                            anchors.fill: parent
                            values: breakdown.sectorValues
                            colors: breakdown.sectorColors
                        }
                        ColumnLayout {
                            anchors.centerIn: parent
                            spacing: 1

                            Text {
                                objectName: "breakdown-total"
                                Layout.alignment: Qt.AlignHCenter
                                text: breakdown.totalSpent
                                textFormat: Text.PlainText
                                Accessible.name: qsTr("%1 total").arg(text)
                                font.pixelSize: 11
                                font.weight: Font.Bold
                                color: Theme.palette.text
                            }
                            Text {
                                Layout.alignment: Qt.AlignHCenter
                                text: qsTr("total")
                                textFormat: Text.PlainText
                                font.pixelSize: 10
                                color: Theme.palette.secondaryText
                            }
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignVCenter
                        spacing: 8

                        Repeater {
                            model: breakdown.legend

                            RowLayout {
                                required property string name
                                required property string total
                                required property color color

                                objectName: "breakdown-legend-row"
                                Layout.fillWidth: true
                                spacing: 6
                                readonly property bool speaksForContent: true
                                Accessible.role: Accessible.StaticText
                                Accessible.name: qsTr("%1, %2").arg(name).arg(total)

                                Rectangle {
                                    implicitWidth: 10
                                    implicitHeight: 10
                                    radius: 2
                                    color: parent.color
                                }
                                Text {
                                    Layout.fillWidth: true
                                    text: parent.name
                                    textFormat: Text.PlainText
                                    maximumLineCount: 1
                                    elide: Text.ElideRight
                                    font.pixelSize: 10
                                    color: Theme.palette.text
                                }
                                Text {
                                    text: parent.total
                                    textFormat: Text.PlainText
                                    font.pixelSize: 10
                                    font.weight: Font.DemiBold
                                    color: Theme.palette.secondaryText
                                }
                            }
                        }
                        Text {
                            objectName: "breakdown-more"
                            visible: text.length > 0
                            text: breakdown.moreLine
                            textFormat: Text.PlainText
                            font.pixelSize: 10
                            color: Theme.palette.secondaryText
                            opacity: 0.6
                        }
                    }
                }
            }
        }
    }
}

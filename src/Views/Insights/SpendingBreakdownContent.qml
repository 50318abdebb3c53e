pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pelfin

// The "Spending Breakdown" card's content: the period's spending, a row per category that opens
// the category's transactions, and the control that shows every category or the first five.
ColumnLayout {
    id: content

    required property InsightsScreen screen

    signal categoryChosen(int row)

    spacing: 12

    InsightStat {
        label: qsTr("Last %1 Days").arg(content.screen.periodDays)
        figure: Formatting.chosen.currency(content.screen.spendingTotal)
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: Theme.palette.fieldBorder
    }
    Repeater {
        model: content.screen.categoryRows
        delegate: Item {
            id: category
            required property int index
            required property string label
            required property real amount
            required property real percentage
            objectName: "spending-category"
            Layout.fillWidth: true
            implicitHeight: categoryRow.implicitHeight
            ExpenseCategoryRow {
                id: categoryRow
                width: parent.width
                label: category.label
                amount: category.amount
                percentage: category.percentage
                total: content.screen.spendingTotal
            }
            TapArea {
                name: categoryRow.spokenName
                onActivated: content.categoryChosen(category.index)
            }
            HoverHandler {
                cursorShape: Qt.PointingHandCursor
            }
        }
    }
    Text {
        id: categoryToggle
        objectName: "category-toggle"
        Layout.fillWidth: true
        Layout.topMargin: 4
        visible: content.screen.showsCategoryToggle
        horizontalAlignment: Text.AlignHCenter
        text: content.screen.categoryToggleText
        textFormat: Text.PlainText
        font.pixelSize: 11
        font.weight: Font.DemiBold
        color: Theme.palette.brand
        // Heard as the button over it.
        Accessible.ignored: true
        TapArea {
            name: categoryToggle.text
            onActivated: content.screen.toggleAllCategories()
        }
    }
}

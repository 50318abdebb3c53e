import QtQuick
import QtQuick.Layouts
import Pelfin

// The look of one purchase or refund of a shared budget: its symbol, title, day and who added
// it, the signed amount in the budget's currency and the amount as paid.
Item {
    id: row

    // A row of SharedBudgetDetailScreen.purchaseRows.
    property sharedBudgetPurchaseEntry entry
    property bool isBusy: false

    readonly property color tint: entry.isRefund ? Theme.palette.brand
                                  : !entry.hasCategoryTint ? Theme.palette.secondaryText
                                  : Theme.isDark ? entry.tintDark : entry.tintLight

    implicitHeight: content.implicitHeight + 20
    readonly property bool speaksForContent: true
    Accessible.role: Accessible.StaticText
    Accessible.name: entry.accessibleText

    RowLayout {
        id: content
        x: 16
        y: 10
        width: row.width - 32
        spacing: 12

        Rectangle {
            implicitWidth: 36
            implicitHeight: 36
            radius: 18
            color: Qt.alpha(row.tint, 0.12)
            Symbol {
                anchors.centerIn: parent
                name: row.entry.symbol
                size: 15
                color: row.tint
            }
        }
        ColumnLayout {
            spacing: 2
            Layout.fillWidth: true
            RowLayout {
                spacing: 6
                Layout.fillWidth: true
                TransactionName {
                    text: row.entry.title
                    font.pixelSize: 13
                    font.weight: Font.Medium
                    Layout.fillWidth: true
                }
                SharedBudgetRefundTag {
                    visible: row.entry.isRefund
                }
            }
            Text {
                text: row.entry.secondLine
                textFormat: Text.PlainText
                font.pixelSize: 11
                color: Theme.palette.secondaryText
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
        }
        // Made only while the row's lookup or removal is on its way: a spinner made with every
        // row in sight, shown or not, drew its ring and asked for the event loop's time as the
        // rows came.
        Loader {
            visible: row.isBusy
            active: row.isBusy
            sourceComponent: BusySpinner {
                objectName: "shared-budget-transaction-busy"
                running: true
                implicitWidth: 18
                implicitHeight: 18
            }
        }
        ColumnLayout {
            spacing: 2
            Text {
                objectName: "shared-budget-transaction-amount"
                text: row.entry.amountText
                textFormat: Text.PlainText
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: row.entry.isRefund ? Theme.palette.brand : Theme.palette.text
                Layout.alignment: Qt.AlignRight
            }
            Text {
                visible: text.length > 0
                text: row.entry.originalAmountText
                textFormat: Text.PlainText
                font.pixelSize: 11
                color: Theme.palette.secondaryText
                Layout.alignment: Qt.AlignRight
            }
        }
    }
}

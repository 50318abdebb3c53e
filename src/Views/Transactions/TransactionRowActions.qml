import QtQuick
import Pelfin

// The context menu every transaction row of the transactions screen offers: "Change category",
// and "Same merchant" for a transaction with a merchant name.
RowActionMenuArea {
    id: area

    required property TransactionsScreen screen
    required property string transactionID

    readonly property RowAction changeCategory: RowAction {
        title: qsTr("Change category")
        systemImage: "folder"
        tint: Theme.palette.brand
        accessibilityName: qsTr("Change category for %1").arg(
                               area.screen.targetLabel(area.transactionID))
        onTriggered: area.screen.changeCategory(area.transactionID)
    }
    readonly property RowAction sameMerchant: RowAction {
        title: qsTr("Same merchant")
        systemImage: "magnifyingglass"
        tint: Theme.palette.brand
        onTriggered: area.screen.sameMerchant(area.transactionID)
    }

    actions: area.screen.offersSameMerchant(area.transactionID)
             ? [area.changeCategory, area.sameMerchant] : [area.changeCategory]
}

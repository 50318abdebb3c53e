import Pelfin

// Shows its shared-budget purchase in the window's inspector, in place of whatever the inspector
// shows.
InspectorLink {
    // A SharedBudgetPurchaseDetail as the models hand it over.
    required property var purchase

    onClicked: TransactionInspector.openPurchase(purchase)
}

import Pelfin

// Shows its transaction in the window's inspector, in place of whatever the inspector shows.
InspectorLink {
    // A Transaction as the models hand it over.
    required property var transaction

    onClicked: TransactionInspector.openTransaction(transaction)
}

import Pelfin

// Stands in for the sheet of this name until it is built.
StandInScreen {
    // The screen object whose filters, copied when the sheet opens, choose the transactions.
    property var filtersSource: null

    title: qsTr("Add to Shared Budget")
}

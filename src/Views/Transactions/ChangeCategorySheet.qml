import Pelfin

// Stands in for the sheet of this name until it is built.
StandInScreen {
    // The Transaction whose category would change.
    property var transaction: null

    title: qsTr("Change Category")
}

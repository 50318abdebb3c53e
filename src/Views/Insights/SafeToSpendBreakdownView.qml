import Pelfin

// Stands in for the safe-to-spend breakdown sheet until it is built.
StandInScreen {
    title: qsTr("Safe to Spend")
}

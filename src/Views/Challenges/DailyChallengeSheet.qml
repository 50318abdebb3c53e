import Pelfin

// Stands in for the sheet of this name until it is built.
StandInScreen {
    title: qsTr("Daily Challenge")
}

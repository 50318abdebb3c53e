import Pelfin

// Stands in for the screen of this name until it is built.
StandInScreen {
    title: qsTr("Challenge")
}

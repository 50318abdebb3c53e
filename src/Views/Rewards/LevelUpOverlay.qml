import Pelfin

// Stands in for the overlay of this name until it is built.
StandInScreen {
    title: qsTr("Level Up")
}

import Pelfin

// Stands in for the home section of this name until it is built.
StandInCard {
    title: qsTr("Today's Missions")
}

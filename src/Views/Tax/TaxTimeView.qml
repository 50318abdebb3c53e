import Pelfin

// Stands in for the tax time screen until it is built.
StandInScreen {
    title: qsTr("Tax time")
}

import Pelfin

// Stands in for the assistant chat until it is built.
StandInScreen {
    title: qsTr("Ask Orvanta")
}

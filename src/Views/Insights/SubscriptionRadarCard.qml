import Pelfin

// Stands in for the daily subscription radar card until it is built: its title, and nothing that could be mistaken for
// its content.
InsightCard {
    objectName: "stand-in-card"
    title: qsTr("Subscription Radar")
}

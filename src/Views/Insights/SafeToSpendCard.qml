import Pelfin

// Stands in for the daily safe-to-spend card until it is built: its title, and nothing that could be mistaken for
// its content.
InsightCard {
    objectName: "stand-in-card"
    title: qsTr("Safe to Spend")
}

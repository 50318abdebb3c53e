import Pelfin

// Stands in for the insights screen's spending-by-tag card until it is built: its title, and
// nothing that could be mistaken for its content.
InsightCard {
    objectName: "stand-in-card"
    title: qsTr("Spending by Tag")
}

import QtQuick
import QtQuick.Layouts
import Pelfin

// Stands in for a feature that a perk bought with coins unlocks: the perk's name, a sentence on
// what the feature gives, and a button with the perk's price that leads to the store. The card
// keeps showing until the caller stops showing it (when the wallet holds the perk).
Item {
    id: card

    // The raw value of the perk that unlocks the feature.
    property string perk: "cashflow_forecast_7d"
    // Already in the user's language; shown as it is, on as many lines as it needs.
    property string message

    // The unlock button was clicked.
    signal unlock()

    implicitWidth: 400
    implicitHeight: surface.height

    LockedFeature {
        id: feature
        perk: card.perk
    }

    RaisedCard {
        id: surface
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        height: column.implicitHeight + 2 * column.y
        cornerRadius: 20

        ColumnLayout {
            id: column
            x: 20
            y: 20
            width: parent.width - 2 * x
            spacing: 14

            RowLayout {
                spacing: 8

                Symbol {
                    name: "lock.fill"
                    size: 15
                    color: Theme.palette.orange
                }
                Text {
                    objectName: "locked-feature-title"
                    text: feature.title
                    textFormat: Text.PlainText
                    font.pixelSize: 16
                    font.bold: true
                    font.letterSpacing: -0.3
                    color: Theme.palette.text
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
            }
            Text {
                objectName: "locked-feature-message"
                Layout.fillWidth: true
                text: card.message
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 11
                color: Theme.palette.secondaryText
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            FilledButton {
                objectName: "locked-feature-unlock"
                text: feature.unlockTitle
                symbol: "bitcoinsign.circle.fill"
                tint: Theme.palette.orange
                leftPadding: 18
                rightPadding: 18
                topPadding: 10
                bottomPadding: 10
                font.pixelSize: 12

                onClicked: card.unlock()
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Pelfin

// What the subscriptions cost: the monthly total with how many are active, the yearly total, and
// a warning when some may be unused.
Item {
    id: card

    required property DailyInsightCards daily

    objectName: "subscription-radar-card"
    implicitWidth: surface.implicitWidth + 48
    implicitHeight: surface.implicitHeight

    RaisedCard {
        id: surface

        x: 24
        width: card.width - 48
        height: card.height
        cornerRadius: 20
        implicitWidth: column.implicitWidth + 40
        implicitHeight: column.implicitHeight + 40

        ColumnLayout {
            id: column

            x: 20
            y: 20
            width: surface.width - 40
            spacing: 12

            Text {
                Layout.fillWidth: true
                text: qsTr("Subscription spend")
                textFormat: Text.PlainText
                font.pixelSize: 10
                font.weight: Font.Medium
                font.capitalization: Font.AllUppercase
                font.letterSpacing: 0.8
                color: Theme.palette.secondaryText
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: 8

                Text {
                    objectName: "radar-monthly"
                    Layout.alignment: Qt.AlignBaseline
                    text: card.daily.radarMonthly
                    textFormat: Text.PlainText
                    font.pixelSize: 24
                    font.weight: Font.Black
                    font.letterSpacing: -0.5
                    color: Theme.palette.text
                }
                Text {
                    objectName: "radar-count"
                    Layout.alignment: Qt.AlignBaseline
                    Layout.fillWidth: true
                    visible: text.length > 0
                    text: card.daily.radarCount
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 11
                    color: Theme.palette.secondaryText
                }
            }
            Text {
                objectName: "radar-annual"
                Layout.fillWidth: true
                text: card.daily.radarAnnual
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 11
                color: Theme.palette.secondaryText
            }
            RowLayout {
                objectName: "radar-unused"
                Layout.fillWidth: true
                Layout.topMargin: 2
                visible: card.daily.radarUnused.length > 0
                spacing: 6

                Symbol {
                    name: "sparkle.magnifyingglass"
                    size: 12
                    color: Theme.palette.orange
                }
                Text {
                    Layout.fillWidth: true
                    text: card.daily.radarUnused
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 10
                    font.weight: Font.Medium
                    color: Theme.palette.orange
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Pelfin

// The day's money moment: a badge by the moment's kind beside the service's headline and its
// explanation, which wraps rather than being cut.
Item {
    id: card

    required property DailyInsightCards daily

    objectName: "money-moment-card"
    implicitWidth: surface.implicitWidth + 48
    implicitHeight: surface.implicitHeight

    RaisedCard {
        id: surface

        x: 24
        width: card.width - 48
        height: card.height
        cornerRadius: 20
        implicitWidth: row.implicitWidth + 36
        implicitHeight: row.implicitHeight + 36

        RowLayout {
            id: row

            x: 18
            y: 18
            width: surface.width - 36
            spacing: 14

            Rectangle {
                Layout.alignment: Qt.AlignTop
                implicitWidth: 42
                implicitHeight: 42
                radius: 21
                color: Qt.alpha(Theme.palette.brand, 0.15)
                Symbol {
                    objectName: "money-moment-symbol"
                    anchors.centerIn: parent
                    name: InsightRules.momentSymbol(card.daily.momentType)
                    size: 18
                    color: Theme.palette.brand
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 3

                Text {
                    objectName: "money-moment-title"
                    Layout.fillWidth: true
                    text: card.daily.momentTitle
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 13
                    font.weight: Font.Bold
                    color: Theme.palette.text
                }
                Text {
                    objectName: "money-moment-body"
                    Layout.fillWidth: true
                    text: card.daily.momentBody
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 11
                    color: Theme.palette.secondaryText
                }
            }
        }
    }
}

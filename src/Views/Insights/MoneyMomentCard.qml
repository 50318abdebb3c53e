import QtQuick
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

        // Placed by anchors, with no layout of its own: the texts' height follows the width they
        // wrap to, and a layout taking a new width from the card as the service's words come in
        // another language would lay itself out again within its own pass until it gave up.
        Item {
            id: row

            x: 18
            y: 18
            width: surface.width - 36
            implicitWidth: badge.width + 14 + Math.max(title.implicitWidth, body.implicitWidth)
            implicitHeight: Math.max(badge.height, texts.implicitHeight)

            Rectangle {
                id: badge

                width: 42
                height: 42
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
            Column {
                id: texts

                anchors.left: badge.right
                anchors.leftMargin: 14
                anchors.right: parent.right
                spacing: 3

                Text {
                    id: title

                    objectName: "money-moment-title"
                    width: texts.width
                    text: card.daily.momentTitle
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 13
                    font.weight: Font.Bold
                    color: Theme.palette.text
                }
                Text {
                    id: body

                    objectName: "money-moment-body"
                    width: texts.width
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

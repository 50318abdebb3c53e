import QtQuick
import Pelfin

// This month's confirmed total and, when there is one, the next confirmed charge with its day.
RaisedCard {
    id: card

    property double total
    // Empty without a next confirmed charge.
    property string nextName
    // Empty when its day does not read.
    property string nextDate

    objectName: "recurring-summary"
    cornerRadius: 16
    implicitHeight: content.implicitHeight + 32

    // Placed by anchors and columns rather than nested layouts: those kept the next charge's
    // column at the width of the texts it had before a new language came, which dropped its
    // name until the window was resized.
    Item {
        id: content
        x: 16
        y: 16
        width: card.width - 32
        implicitHeight: Math.max(confirmed.implicitHeight,
                                 next.visible ? Math.max(next.implicitHeight, divider.height) : 0)

        Column {
            id: confirmed
            readonly property bool speaksForContent: true

            objectName: "recurring-summary-confirmed"
            anchors.left: parent.left
            anchors.right: next.visible ? divider.left : parent.right
            anchors.rightMargin: next.visible ? 16 : 0
            anchors.verticalCenter: parent.verticalCenter
            spacing: 3
            Accessible.role: Accessible.StaticText
            Accessible.name: SpokenText.list([totalCaption.text, total.text])

            Text {
                id: totalCaption

                text: qsTr("Confirmed this month")
                textFormat: Text.PlainText
                font.pixelSize: 10
                color: Theme.palette.secondaryText
            }
            Text {
                id: total

                objectName: "recurring-summary-total"
                text: Formatting.chosen.currency(card.total)
                textFormat: Text.PlainText
                font.pixelSize: 17
                font.weight: Font.Bold
                color: Theme.palette.text
            }
        }
        Rectangle {
            id: divider
            objectName: "recurring-summary-divider"
            visible: next.visible
            anchors.right: next.left
            anchors.rightMargin: 16
            anchors.verticalCenter: parent.verticalCenter
            width: 1
            height: 36
            color: Theme.palette.fieldFill
        }
        // A column is as wide as its widest text whenever a text changes.
        Column {
            id: next
            readonly property bool speaksForContent: true

            objectName: "recurring-summary-next"
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: card.nextName.length > 0
            spacing: 3
            Accessible.role: Accessible.StaticText
            Accessible.name: SpokenText.list([nextCaption.text, nextName.text,
                                              nextDate.visible ? nextDate.text : ""])

            Text {
                id: nextCaption

                anchors.right: parent.right
                text: qsTr("Next confirmed")
                textFormat: Text.PlainText
                font.pixelSize: 10
                color: Theme.palette.secondaryText
            }
            TransactionName {
                id: nextName

                objectName: "recurring-summary-next-name"
                anchors.right: parent.right
                // Sized by the name on one line: a wrapping text's own implicit width follows
                // the lines it last wrapped to, so it would keep shrinking the column it sizes.
                width: Math.min(Math.ceil(nextNameLine.advanceWidth), card.width / 2)
                text: card.nextName
                font.pixelSize: 12
                font.weight: Font.DemiBold
                horizontalAlignment: Text.AlignRight

                TextMetrics {
                    id: nextNameLine
                    font: nextName.font
                    text: nextName.text
                }
            }
            Text {
                id: nextDate

                objectName: "recurring-summary-next-date"
                anchors.right: parent.right
                visible: card.nextDate.length > 0
                text: card.nextDate
                textFormat: Text.PlainText
                font.pixelSize: 10
                color: Theme.palette.indigo
            }
        }
    }
}

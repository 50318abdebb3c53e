import QtQuick
import QtQuick.Layouts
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

    RowLayout {
        id: content
        x: 16
        y: 16
        width: card.width - 32
        spacing: 0

        ColumnLayout {
            readonly property bool speaksForContent: true

            objectName: "recurring-summary-confirmed"
            Layout.fillWidth: true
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
            objectName: "recurring-summary-divider"
            visible: card.nextName.length > 0
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            implicitWidth: 1
            implicitHeight: 36
            color: Theme.palette.fieldFill
        }
        ColumnLayout {
            readonly property bool speaksForContent: true

            objectName: "recurring-summary-next"
            visible: card.nextName.length > 0
            spacing: 3
            Accessible.role: Accessible.StaticText
            Accessible.name: SpokenText.list([nextCaption.text, nextName.text,
                                              nextDate.visible ? nextDate.text : ""])

            Text {
                id: nextCaption

                Layout.alignment: Qt.AlignRight
                text: qsTr("Next confirmed")
                textFormat: Text.PlainText
                font.pixelSize: 10
                color: Theme.palette.secondaryText
            }
            TransactionName {
                id: nextName

                objectName: "recurring-summary-next-name"
                Layout.alignment: Qt.AlignRight
                // Sized by the name on one line: a wrapping text's own implicit width follows
                // the lines it last wrapped to, so after a relayout (a new language or scheme)
                // it would keep shrinking the column it sizes.
                Layout.preferredWidth: Math.min(Math.ceil(nextNameLine.advanceWidth),
                                                card.width / 2)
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
                Layout.alignment: Qt.AlignRight
                visible: card.nextDate.length > 0
                text: card.nextDate
                textFormat: Text.PlainText
                font.pixelSize: 10
                color: Theme.palette.indigo
            }
        }
    }
}

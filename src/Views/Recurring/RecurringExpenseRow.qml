import QtQuick
import QtQuick.Layouts
import Pelfin

// One detected recurring charge in the list: its badge, name, frequency, reminder bell and next
// day, the usual amount and how often it was seen, and the Confirm button while it waits. The
// values are the roles of the screen's rows.
RaisedCard {
    id: row

    property string merchantName
    property double amount
    property string frequency
    property bool hasReminder
    // Invalid when none reads.
    property date nextExpected
    // -1 when none was counted.
    property int occurrenceCount: -1
    property bool confirmed
    property bool isConfirming

    signal confirmRequested()

    // What the row shows, as the button around it says it, the count in words where the row
    // shows "12×": "Telco One, Monthly, Next Jan 7, $55.00, charged 12 times".
    readonly property string spoken: SpokenText.list([
        merchantName, frequency, hasReminder ? qsTr("Reminder set") : "", nextLabel.text,
        amountLabel.text,
        countLabel.visible ? qsTr("charged %n times", "", row.occurrenceCount) : ""])

    cornerRadius: 14
    implicitHeight: content.implicitHeight + 28

    RowLayout {
        id: content
        x: 14
        y: 14
        width: row.width - 28
        spacing: 14

        Rectangle {
            objectName: "recurring-row-badge"
            implicitWidth: 44
            implicitHeight: 44
            radius: 10
            color: row.confirmed ? Qt.rgba(Theme.palette.brand.r, Theme.palette.brand.g,
                                           Theme.palette.brand.b, 0.1)
                                 : Qt.rgba(Theme.palette.secondaryText.r,
                                           Theme.palette.secondaryText.g,
                                           Theme.palette.secondaryText.b, 0.1)
            Symbol {
                objectName: "recurring-row-badge-symbol"
                anchors.centerIn: parent
                name: row.confirmed ? "checkmark.circle.fill" : "repeat"
                size: 17
                color: row.confirmed ? Theme.palette.brand : Theme.palette.secondaryText
                opacity: row.confirmed ? 1 : 0.6
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3
            TransactionName {
                objectName: "recurring-row-name"
                Layout.fillWidth: true
                text: row.merchantName
                font.pixelSize: 13
                font.weight: Font.Medium
            }
            RowLayout {
                spacing: 6
                FrequencyChip {
                    label: row.frequency
                }
                Symbol {
                    objectName: "recurring-reminder-bell"
                    visible: row.hasReminder
                    name: "bell.fill"
                    size: 11
                    color: Theme.palette.blue
                }
                Text {
                    id: nextLabel
                    objectName: "recurring-row-next"
                    visible: !isNaN(row.nextExpected.getTime())
                    text: visible ? qsTr("Next %1").arg(Formatting.chosen.dayMonth(
                                                            row.nextExpected))
                                  : ""
                    textFormat: Text.PlainText
                    font.pixelSize: 10
                    color: Theme.palette.secondaryText
                }
            }
        }
        ColumnLayout {
            spacing: 3
            Text {
                id: amountLabel
                objectName: "recurring-row-amount"
                Layout.alignment: Qt.AlignRight
                text: Formatting.chosen.currency(row.amount)
                textFormat: Text.PlainText
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: Theme.palette.text
            }
            Text {
                id: countLabel
                objectName: "recurring-row-count"
                Layout.alignment: Qt.AlignRight
                visible: row.occurrenceCount >= 0
                text: qsTr("%1×").arg(row.occurrenceCount)
                textFormat: Text.PlainText
                font.pixelSize: 10
                color: Theme.palette.secondaryText
            }
        }
        ConfirmButton {
            visible: !row.confirmed
            merchantName: row.merchantName
            isConfirming: row.isConfirming
            onClicked: row.confirmRequested()
        }
        Symbol {
            name: "chevron.right"
            size: 12
            color: Theme.palette.secondaryText
            opacity: 0.5
        }
    }
    HoverHighlight {
        cornerRadius: 14
    }
}

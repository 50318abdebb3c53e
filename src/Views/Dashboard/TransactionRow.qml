import QtQuick
import QtQuick as Quick
import QtQuick.Layouts
import Pelfin

// One transaction on the home screen: its category's symbol, name, day and tags, and the
// amount with the sign of its type. The values are the roles of the screen object's
// transaction rows.
Item {
    id: row

    required property string name
    required property bool hasName
    required property string date
    required property string sign
    required property double magnitude
    required property bool isDebit
    required property bool hasOriginal
    required property double originalMagnitude
    required property string originalCurrency
    required property string symbol
    required property color tintLight
    required property color tintDark
    required property bool isIncome
    required property var transaction
    readonly property color tint: row.isIncome ? Theme.palette.brand
                                  : (Theme.isDark ? row.tintDark : row.tintLight).valid
                                    ? (Theme.isDark ? row.tintDark : row.tintLight)
                                    : Theme.palette.secondaryText

    readonly property bool speaksForContent: true

    objectName: "transaction-row"
    // The row is heard as this one label, so its texts are Qt Quick's own, left out of what a
    // screen reader walks, and the label is worked out only while a reader is attached: a list
    // makes a screenful of rows at once.
    Accessible.role: Accessible.StaticText
    Accessible.name: !AssistiveTechnology.isAttached ? "" : SpokenText.list(
        [nameLabel.Accessible.name, tagsLine.Accessible.name, dateLabel.text, amountLabel.text,
         originalLabel.text])
    implicitWidth: content.implicitWidth + 32
    implicitHeight: content.implicitHeight + 28

    RowLayout {
        id: content
        anchors.fill: parent
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 14
        anchors.bottomMargin: 14
        spacing: 14

        Rectangle {
            implicitWidth: 44
            implicitHeight: 44
            radius: 22
            color: Qt.rgba(row.tint.r, row.tint.g, row.tint.b, 0.12)
            Symbol {
                objectName: "transaction-row-symbol"
                anchors.centerIn: parent
                name: row.symbol
                size: 18
                color: row.tint
            }
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2
            MarkedTransactionName {
                id: nameLabel

                objectName: "transaction-row-name"
                Layout.fillWidth: true
                name: row.hasName ? row.name : qsTr("Transaction")
                transaction: row.transaction
                font.pixelSize: 13
                font.weight: Font.Medium
                color: Theme.palette.text
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
            }
            TransactionTagsLine {
                id: tagsLine

                Accessible.ignored: true
                transaction: row.transaction
            }
            Quick.Text {
                id: dateLabel

                objectName: "transaction-row-date"
                text: Formatting.chosen.serverDate(row.date)
                textFormat: Text.PlainText
                font.pixelSize: 10
                color: Theme.palette.secondaryText
            }
        }
        ColumnLayout {
            spacing: 2
            Quick.Text {
                id: amountLabel

                objectName: "transaction-row-amount"
                Layout.alignment: Qt.AlignRight
                text: row.sign + Formatting.chosen.currency(row.magnitude)
                textFormat: Text.PlainText
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: row.isDebit ? Theme.palette.text : Theme.palette.brand
            }
            Quick.Text {
                id: originalLabel

                objectName: "transaction-row-original"
                Layout.alignment: Qt.AlignRight
                visible: row.hasOriginal
                text: row.hasOriginal
                      ? Formatting.chosen.currency(row.originalMagnitude, row.originalCurrency) : ""
                textFormat: Text.PlainText
                font.pixelSize: 10
                color: Theme.palette.secondaryText
            }
        }
    }
    HoverHighlight {
        anchors.fill: parent
    }
}

import QtQuick
import QtQuick.Layouts
import Pelfin

// One debit of a category: its name (with the shared-budget mark) over its day and tags line, and
// its amount as the service signed it. The row opens nothing.
Item {
    id: row

    property string name
    property string date
    property string amount
    // The Transaction, for the name's mark and its tags.
    property var transaction: null
    // The tag names on one line, as the row's label says them.
    property string tags

    objectName: "category-transaction-row"
    implicitWidth: content.implicitWidth + 32
    implicitHeight: content.implicitHeight + 32
    readonly property bool speaksForContent: true
    Accessible.role: Accessible.StaticText
    Accessible.name: SpokenText.list([nameLabel.spokenName, row.date, row.tags, row.amount])

    RowLayout {
        id: content

        x: 16
        y: 16
        width: row.width - 32
        spacing: 12

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3

            MarkedTransactionName {
                id: nameLabel

                objectName: "category-transaction-name"
                Layout.fillWidth: true
                name: row.name
                transaction: row.transaction
                font.pixelSize: 12
                font.weight: Font.DemiBold
                // The look of TransactionName: two lines at most, always as tall as they are.
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                Layout.minimumHeight: implicitHeight
                Layout.maximumHeight: implicitHeight
            }
            Text {
                text: row.date
                textFormat: Text.PlainText
                font.pixelSize: 10
                color: Theme.palette.secondaryText
            }
            TransactionTagsLine {
                transaction: row.transaction
            }
        }
        Text {
            objectName: "category-transaction-amount"
            text: row.amount
            textFormat: Text.PlainText
            font.pixelSize: 12
            font.weight: Font.DemiBold
            color: Theme.palette.text
        }
    }
}

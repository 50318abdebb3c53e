pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// One card of the month list: a day with its net, or a category group with its badge, total and
// a header that opens and closes it; then its rows, each opening the transaction's detail. The
// values are the roles of the screen object's sections.
RaisedCard {
    id: card

    required property TransactionsScreen screen
    required property string id
    required property bool isCategory
    required property string title
    required property string sign
    required property double magnitude
    required property string symbol
    required property color tintLight
    required property color tintDark
    required property bool isIncome
    required property bool isExpanded
    required property var rows
    readonly property color tint: card.isIncome ? Theme.palette.brand
                                  : (Theme.isDark ? card.tintDark : card.tintLight).valid
                                    ? (Theme.isDark ? card.tintDark : card.tintLight)
                                    : Theme.palette.secondaryText

    // Asks for the transaction's detail to be pushed.
    signal opened(var transaction)

    objectName: card.isCategory ? "category-section" : "day-section"
    cornerRadius: 14
    implicitWidth: column.implicitWidth
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column
        width: card.width
        spacing: 0

        AbstractButton {
            objectName: "section-header"
            Layout.fillWidth: true
            enabled: card.isCategory
            Accessible.name: card.title
            onClicked: card.screen.toggleSection(card.id)
            background: null
            contentItem: RowLayout {
                spacing: 12
                Rectangle {
                    visible: card.isCategory
                    Layout.leftMargin: 14
                    Layout.topMargin: 12
                    Layout.bottomMargin: 12
                    implicitWidth: 34
                    implicitHeight: 34
                    radius: 8
                    color: Qt.rgba(card.tint.r, card.tint.g, card.tint.b, 0.12)
                    Symbol {
                        anchors.centerIn: parent
                        name: card.symbol
                        size: 15
                        color: card.tint
                    }
                }
                Text {
                    objectName: "section-title"
                    Layout.fillWidth: true
                    Layout.leftMargin: card.isCategory ? 0 : 14
                    Layout.topMargin: 12
                    Layout.bottomMargin: 12
                    text: card.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    color: Theme.palette.text
                }
                Text {
                    objectName: "section-amount"
                    Layout.rightMargin: card.isCategory ? 0 : 14
                    text: card.sign + Formatting.chosen.currency(card.magnitude, null, 2)
                    textFormat: Text.PlainText
                    font.pixelSize: 13
                    font.weight: Font.DemiBold
                    color: card.sign === "+" ? Theme.palette.brand
                                             : card.sign === "-" ? Theme.palette.text
                                                                 : Theme.palette.secondaryText
                }
                Symbol {
                    visible: card.isCategory
                    Layout.rightMargin: 14
                    name: "chevron.down"
                    size: 11
                    color: Theme.palette.secondaryText
                    opacity: 0.5
                    rotation: card.isExpanded ? 0 : -90
                    Behavior on rotation {
                        NumberAnimation {
                            duration: 200
                            easing.type: Easing.OutQuad
                        }
                    }
                }
            }
        }
        Rectangle {
            visible: card.isExpanded
            Layout.fillWidth: true
            Layout.leftMargin: 14
            Layout.rightMargin: 14
            implicitHeight: 1
            color: Theme.palette.fieldBorder
        }
        Repeater {
            model: card.isExpanded ? card.rows : null

            ColumnLayout {
                id: entry

                required property int index
                required property string id
                required property string name
                required property bool hasName
                required property string date
                required property string sign
                required property double magnitude
                required property var transaction

                Layout.fillWidth: true
                spacing: 0

                AbstractButton {
                    objectName: "transaction-row"
                    Layout.fillWidth: true
                    Accessible.name: entry.hasName ? entry.name : qsTr("Transaction")
                    onClicked: card.opened(entry.transaction)
                    background: null
                    contentItem: CompactTransactionRow {
                        name: entry.name
                        hasName: entry.hasName
                        date: entry.date
                        sign: entry.sign
                        magnitude: entry.magnitude
                        transaction: entry.transaction
                    }
                    TransactionRowActions {
                        anchors.fill: parent
                        screen: card.screen
                        transactionID: entry.id
                    }
                }
                Rectangle {
                    visible: entry.index < card.rows.count - 1
                    Layout.fillWidth: true
                    Layout.leftMargin: 48
                    implicitHeight: 1
                    color: Theme.palette.fieldBorder
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// One line of the month list, a delegate of the screen object's month lines: a section's header
// (a day with its net, or a category group with its badge, total and a header that opens and
// closes it) or one of its transactions, which opens the transaction's detail. The lines of one
// section draw one card between them, rounded where the section starts and ends.
Item {
    id: line

    required property TransactionsScreen screen
    required property int index
    required property bool isHeader
    required property bool endsSection
    // The header's values (a transaction's line has none), and a transaction's.
    required property var section
    required property var row
    // The room between one card and the next.
    readonly property real cardGap: line.isHeader && line.index > 0 ? 16 : 0
    readonly property real cornerRadius: 14
    // A category's badge colour.
    readonly property color tint: !line.isHeader || line.section.isIncome
                                  ? Theme.palette.brand
                                  : (Theme.isDark ? line.section.tintDark : line.section.tintLight).valid
                                    ? (Theme.isDark ? line.section.tintDark : line.section.tintLight)
                                    : Theme.palette.secondaryText

    // Asks for the transaction's detail to be pushed.
    signal opened(var transaction)

    objectName: !line.isHeader ? "transaction-line"
                               : line.section.isCategory ? "category-section" : "day-section"
    implicitHeight: line.cardGap + content.implicitHeight

    // The card's surface, its corners cut off on the sides where the section goes on.
    Item {
        x: 24
        y: line.cardGap
        width: line.width - 48
        height: line.height - line.cardGap
        clip: true

        Rectangle {
            y: line.isHeader ? 0 : -line.cornerRadius
            width: parent.width
            height: parent.height - y + (line.endsSection ? 0 : line.cornerRadius)
            radius: line.cornerRadius
            antialiasing: true
            color: WindowLayout.drawsCardSurface ? Theme.palette.fieldFill : "transparent"
        }
    }
    // The header's content or the transaction's, only the one the line shows.
    Column {
        id: content
        x: 24
        y: line.cardGap
        width: line.width - 48

        Repeater {
            model: line.isHeader ? 1 : 0

            ColumnLayout {
                width: content.width
                spacing: 0

                AbstractButton {
                    objectName: "section-header"
                    Layout.fillWidth: true
                    enabled: line.section.isCategory
                    Accessible.name: line.section.title
                    onClicked: line.screen.toggleSection(line.section.id)
                    background: null
                    contentItem: RowLayout {
                        spacing: 12
                        Rectangle {
                            visible: line.section.isCategory
                            Layout.leftMargin: 14
                            Layout.topMargin: 12
                            Layout.bottomMargin: 12
                            implicitWidth: 34
                            implicitHeight: 34
                            radius: 8
                            color: Qt.alpha(line.tint, 0.12)
                            Symbol {
                                anchors.centerIn: parent
                                name: line.section.symbol
                                size: 15
                                color: line.tint
                            }
                        }
                        Text {
                            objectName: "section-title"
                            Layout.fillWidth: true
                            Layout.leftMargin: line.section.isCategory ? 0 : 14
                            Layout.topMargin: 12
                            Layout.bottomMargin: 12
                            text: line.section.title
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: 13
                            font.weight: Font.DemiBold
                            color: Theme.palette.text
                        }
                        Text {
                            objectName: "section-amount"
                            Layout.rightMargin: line.section.isCategory ? 0 : 14
                            text: line.section.sign
                                  + Formatting.chosen.currency(line.section.magnitude, null, 2)
                            textFormat: Text.PlainText
                            font.pixelSize: 13
                            font.weight: Font.DemiBold
                            color: line.section.sign === "+"
                                   ? Theme.palette.brand
                                   : line.section.sign === "-" ? Theme.palette.text
                                                               : Theme.palette.secondaryText
                        }
                        Symbol {
                            visible: line.section.isCategory
                            Layout.rightMargin: 14
                            name: "chevron.down"
                            size: 11
                            color: Theme.palette.secondaryText
                            opacity: 0.5
                            rotation: line.section.isExpanded ? 0 : -90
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
                    visible: !line.endsSection
                    Layout.fillWidth: true
                    Layout.leftMargin: 14
                    Layout.rightMargin: 14
                    implicitHeight: 1
                    color: Theme.palette.fieldBorder
                }
            }
        }

        Repeater {
            model: line.isHeader ? 0 : 1

            ColumnLayout {
                width: content.width
                spacing: 0

                AbstractButton {
                    objectName: "transaction-row"
                    Layout.fillWidth: true
                    Accessible.name: rowMarking.accessibleName
                    onClicked: line.opened(line.row.transaction)
                    background: null
                    SharedBudgetMarking {
                        id: rowMarking
                        name: line.row.hasName ? line.row.name : qsTr("Transaction")
                        transaction: line.row.transaction
                    }
                    contentItem: CompactTransactionRow {
                        name: line.row.name
                        hasName: line.row.hasName
                        date: line.row.date
                        sign: line.row.sign
                        magnitude: line.row.magnitude
                        transaction: line.row.transaction
                    }
                    TransactionRowActions {
                        anchors.fill: parent
                        screen: line.screen
                        transactionID: line.row.id
                    }
                }
                Rectangle {
                    visible: !line.endsSection
                    Layout.fillWidth: true
                    Layout.leftMargin: 48
                    implicitHeight: 1
                    color: Theme.palette.fieldBorder
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// One transaction: its name and signed amount, its details with the category as the way to the
// change-category sheet, in the side inspector or pushed onto a list. The view keeps its own
// copy current from the shared changes; once the bank has replaced the transaction it stays
// read-only, with a notice under the category.
Item {
    id: view

    // The Transaction to show.
    required property var transaction
    property bool isInspector: false
    // The inspector's request counter; each change after the first value asks for the sheet.
    property int changeCategoryRequests: 0
    property SheetHost sheetHost: null

    signal closeRequested()

    objectName: "transaction-detail"

    TransactionDetail {
        id: detail
        transaction: view.transaction
        changeCategoryRequests: view.changeCategoryRequests
    }

    DataChangeObserver {
        transactionId: detail.transactionId
        onTransactionUpdated: transaction => detail.update(transaction)
        onTransactionReplaced: detail.markReplaced()
    }

    ItemSheet {
        id: categorySheet
        host: view.sheetHost
        // qmllint disable unqualified
        content: ChangeCategorySheet {
            onSaved: response => detail.applySaved(response)
            onCloseRequested: categorySheet.dismiss()
        }
        // qmllint enable unqualified
    }
    Connections {
        target: detail
        function onCategoryChangeRequested(transaction: var) {
            categorySheet.open({ transaction: transaction })
        }
    }

    AppMenu {
        id: contextMenu
        AppMenuEntry {
            objectName: "detail-menu-change-category"
            text: qsTr("Change Category")
            symbol: "tag"
            enabled: !detail.isReplaced
            onTriggered: detail.requestCategoryChange()
        }
    }

    DetailChrome {
        anchors.fill: parent
        isInspector: view.isInspector
        title: qsTr("Transaction")
        onCloseRequested: view.closeRequested()
        // This file's ids, which the tools cannot resolve here: Qt 6.4's Loader refuses bound
        // components, so the file cannot declare ComponentBehavior: Bound.
        // qmllint disable unqualified
        trailing: Component {
            BarItem {
                objectName: "detail-change-category"
                enabled: !detail.isReplaced
                readonly property bool speaksForContent: true
                Accessible.name: qsTr("Change Category")
                contentItem: RowLayout {
                    spacing: 4
                    ToolbarIcon { name: "tag" }
                    Text {
                        text: qsTr("Change Category")
                        textFormat: Text.PlainText
                        font.pixelSize: 15
                        color: Theme.palette.text
                    }
                }
                ToolbarHelp {
                    text: qsTr("Change category")
                }
                onClicked: detail.requestCategoryChange()
            }
        }
        // qmllint enable unqualified

        Flickable {
            id: scroller
            objectName: "transaction-detail-scroll"
            anchors.fill: parent
            contentWidth: width
            contentHeight: form.implicitHeight + 40
            clip: true
            boundsBehavior: contentHeight > height ? Flickable.DragAndOvershootBounds
                                                   : Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {
                policy: ScrollBar.AsNeeded
            }

            TapHandler {
                acceptedButtons: Qt.RightButton
                onTapped: eventPoint => contextMenu.popup(scroller, eventPoint.position.x,
                                                          eventPoint.position.y)
            }

            ColumnLayout {
                id: form
                x: 20
                y: 20
                width: scroller.width - 40
                spacing: 16

                RaisedCard {
                    Layout.fillWidth: true
                    implicitHeight: header.implicitHeight + 28
                    cornerRadius: 12
                    ColumnLayout {
                        id: header
                        x: 16
                        y: 14
                        width: parent.width - 32
                        spacing: 4
                        TextEdit {
                            objectName: "detail-title"
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            Layout.fillWidth: true
                            readOnly: true
                            selectByMouse: true
                            text: detail.title
                            textFormat: TextEdit.PlainText
                            wrapMode: TextEdit.Wrap
                            font.pixelSize: 16
                            font.weight: Font.Bold
                            color: Theme.palette.text
                        }
                        TextEdit {
                            objectName: "detail-amount"
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            Layout.fillWidth: true
                            readOnly: true
                            selectByMouse: true
                            text: qsTr("%1%2").arg(detail.sign).arg(
                                      Formatting.chosen.currency(detail.magnitude, detail.currency))
                            textFormat: TextEdit.PlainText
                            font.pixelSize: 24
                            font.weight: Font.Black
                            color: detail.isDebit ? Theme.palette.text : Theme.palette.brand
                        }
                        Text {
                            objectName: "detail-original-amount"
                            Layout.fillWidth: true
                            visible: detail.hasOriginal
                            text: visible ? qsTr("%1 at the time of purchase").arg(
                                                Formatting.chosen.currency(
                                                    detail.originalAmount,
                                                    detail.originalCurrency))
                                          : ""
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: 10
                            color: Theme.palette.secondaryText
                        }
                    }
                }

                RaisedCard {
                    Layout.fillWidth: true
                    implicitHeight: details.implicitHeight + 16
                    cornerRadius: 12
                    ColumnLayout {
                        id: details
                        x: 16
                        y: 8
                        width: parent.width - 32
                        spacing: 0

                        DetailRow {
                            objectName: "detail-date"
                            label: qsTr("Date")
                            content: Formatting.chosen.fullDate(detail.date)
                        }
                        DetailRow {
                            objectName: "detail-type"
                            label: qsTr("Type")
                            content: detail.typeLabel
                        }

                        ColumnLayout {
                            Layout.fillWidth: true
                            Layout.topMargin: 8
                            Layout.bottomMargin: 8
                            spacing: 4
                            RowLayout {
                                Layout.fillWidth: true
                                Text {
                                    text: qsTr("Category")
                                    textFormat: Text.PlainText
                                    font.pixelSize: 11
                                    color: Theme.palette.secondaryText
                                }
                                Item {
                                    Layout.fillWidth: true
                                }
                                AbstractButton {
                                    id: categoryButton
                                    objectName: "change-category"
                                    enabled: !detail.isReplaced
                                    opacity: enabled ? 1 : 0.5
                                    readonly property bool speaksForContent: true
                                    Accessible.role: Accessible.Button
                                    Accessible.name: detail.categoryAccessibleName
                                    onClicked: detail.requestCategoryChange()
                                    contentItem: RowLayout {
                                        spacing: 6
                                        Text {
                                            objectName: "detail-category-name"
                                            text: detail.categoryName
                                            textFormat: Text.PlainText
                                            font.pixelSize: 11
                                            font.weight: Font.Medium
                                            color: Theme.palette.text
                                        }
                                        Symbol {
                                            name: "chevron.right"
                                            size: 10
                                            color: Theme.palette.text
                                        }
                                    }
                                    background: null
                                }
                            }
                            Text {
                                objectName: "detail-replaced-notice"
                                Layout.fillWidth: true
                                visible: detail.isReplaced
                                text: qsTr("Your bank has updated this transaction. Go back to your list to see it.")
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font.pixelSize: 10
                                color: Theme.palette.secondaryText
                            }
                            Text {
                                objectName: "detail-changed-from"
                                Layout.fillWidth: true
                                visible: text.length > 0
                                text: detail.changedFrom
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font.pixelSize: 10
                                color: Theme.palette.secondaryText
                            }
                            Text {
                                objectName: "detail-change-note"
                                Layout.fillWidth: true
                                visible: text.length > 0
                                text: detail.changeNote
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font.pixelSize: 10
                                color: Theme.palette.secondaryText
                            }
                        }

                        DetailRow {
                            objectName: "detail-account"
                            label: qsTr("Account")
                            content: detail.account
                        }
                        DetailRow {
                            objectName: "detail-bank"
                            label: qsTr("Bank")
                            content: detail.bank
                        }
                        DetailRow {
                            objectName: "detail-description"
                            label: qsTr("Description")
                            content: detail.descriptionRow
                        }
                    }
                }

                TransactionTagsSection {
                    Layout.fillWidth: true
                    transaction: detail.transaction
                    sheetHost: view.sheetHost
                }

                TransactionSharedBudgetSection {
                    Layout.fillWidth: true
                    transaction: detail.transaction
                }
            }
        }
    }

    // A labelled detail whose value can be selected; not shown without a value.
    component DetailRow: RowLayout {
        id: row

        property string label
        property string content

        Layout.fillWidth: true
        Layout.topMargin: 8
        Layout.bottomMargin: 8
        visible: content.length > 0
        spacing: 12

        Text {
            Layout.alignment: Qt.AlignTop
            text: row.label
            textFormat: Text.PlainText
            font.pixelSize: 11
            color: Theme.palette.secondaryText
        }
        TextEdit {
            objectName: row.objectName + "-value"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            Layout.fillWidth: true
            readOnly: true
            selectByMouse: true
            horizontalAlignment: TextEdit.AlignRight
            wrapMode: TextEdit.Wrap
            text: row.content
            textFormat: TextEdit.PlainText
            font.pixelSize: 11
            font.weight: Font.Medium
            color: Theme.palette.text
        }
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The purchases of a shared budget's current period, a page at a time: the user's own open their
// bank transaction (one lookup at a time) and can be taken out of the budget from their context
// menu; another member's purchase shows in the inspector. The screen loads the list.
RaisedCard {
    id: section

    required property SharedBudgetDetailScreen screen
    // The budget's page, which scrolls this section with it.
    required property Flickable scroller
    readonly property SharedBudgetTransactionsViewModel purchases: screen.purchases

    objectName: "shared-budget-transactions"
    implicitHeight: column.implicitHeight

    component Divider: Rectangle {
        implicitHeight: 1
        Layout.fillWidth: true
        color: Theme.palette.fieldBorder
    }

    ColumnLayout {
        id: column
        width: section.width
        spacing: 0

        Item {
            implicitHeight: purchasesTitle.implicitHeight + 32
            Layout.fillWidth: true
            Text {
                id: purchasesTitle
                x: 16
                anchors.verticalCenter: parent.verticalCenter
                text: qsTr("Purchases")
                textFormat: Text.PlainText
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: Theme.palette.text
            }
            Text {
                objectName: "shared-budget-transactions-count"
                anchors.right: parent.right
                anchors.rightMargin: 16
                anchors.verticalCenter: parent.verticalCenter
                visible: section.purchases.count >= 1
                text: section.purchases.count
                textFormat: Text.PlainText
                font.pixelSize: 13
                color: Theme.palette.secondaryText
            }
        }
        BusySpinner {
            visible: section.purchases.state.phase === ScreenState.Loading
            running: visible
            Layout.alignment: Qt.AlignHCenter
            Layout.margins: 16
        }
        LoadFailure {
            objectName: "shared-budget-transactions-failure"
            visible: section.purchases.state.phase === ScreenState.Failed
            message: section.purchases.state.message
            Layout.fillWidth: true
            Layout.margins: 16
            onRetried: section.purchases.state.retry()
        }
        ColumnLayout {
            visible: section.purchases.state.phase === ScreenState.Ready
                     || section.purchases.state.phase === ScreenState.Empty
            spacing: 0
            Layout.fillWidth: true

            Divider {
                visible: section.purchases.error.length > 0
            }
            Text {
                objectName: "shared-budget-transactions-error"
                visible: section.purchases.error.length > 0
                text: section.purchases.error
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: Theme.palette.danger
                wrapMode: Text.Wrap
                Layout.fillWidth: true
                Layout.margins: 16
            }
            Divider {
                visible: emptyText.visible
            }
            Text {
                id: emptyText
                objectName: "shared-budget-transactions-empty"
                visible: section.purchases.state.phase === ScreenState.Empty
                text: qsTr("No purchases have been added for this period yet.")
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: Theme.palette.secondaryText
                wrapMode: Text.Wrap
                Layout.fillWidth: true
                Layout.margins: 16
            }
            // Only the rows in sight of the page are made: the purchases come a page of fifty
            // at a time, every one made in the pass its answer came in. They come and go a page
            // at a time, so they stand in a list of their own, not in the layout: a layout keeps
            // a row it lost until its next polish and may still place it after it has gone.
            RowsInSight {
                id: rows
                objectName: "shared-budget-transaction-rows"
                Layout.fillWidth: true
                scroller: section.scroller
                model: section.screen.purchaseRows

                delegate: ColumnLayout {
                    id: block

                    // A copy of the row: it stays whole while the list lets the row go.
                    required property sharedBudgetPurchaseEntry entry
                    readonly property bool isBusy: section.screen.openingKey === entry.key
                                                   || (entry.isMine
                                                       && section.purchases.unlinkingID
                                                       === entry.purchaseId)

                    objectName: "shared-budget-purchase"
                    width: rows.width
                    height: Math.max(implicitHeight, rows.rowHeightBeforeLayout)
                    spacing: 0

                    Divider {}
                    // Only the row's own kind is made, the user's own purchase or another
                    // member's: a row made with both, one hidden, cost twice its making as it
                    // came into sight.
                    Repeater {
                        model: block.entry.isMine ? 1 : 0

                        AbstractButton {
                            objectName: "shared-budget-transaction-mine"
                            padding: 0
                            Layout.fillWidth: true
                            Accessible.name: block.entry.accessibleText
                            Accessible.description: qsTr("Opens this transaction")
                            contentItem: SharedBudgetTransactionRow {
                                entry: block.entry
                                isBusy: block.isBusy
                            }
                            background: null
                            onClicked: section.screen.openOwnPurchase(block.entry.key)

                            RowActionMenuArea {
                                anchors.fill: parent
                                actions: [
                                    RowAction {
                                        title: qsTr("Remove from budget")
                                        systemImage: "minus.circle"
                                        isDestructive: true
                                        onTriggered: section.screen.removeOwnPurchase(
                                                         block.entry.key)
                                    }
                                ]
                            }
                        }
                    }
                    Repeater {
                        model: block.entry.isMine ? 0 : 1

                        SharedBudgetPurchaseLink {
                            objectName: "shared-budget-transaction-other"
                            purchase: block.entry.purchase
                            Layout.fillWidth: true
                            Accessible.description: qsTr("Shows this purchase")
                            SharedBudgetTransactionRow {
                                entry: block.entry
                            }
                        }
                    }
                }
            }
            Divider {
                visible: section.purchases.hasMore
            }
            AbstractButton {
                objectName: "shared-budget-transactions-more"
                visible: section.purchases.hasMore
                implicitHeight: 44
                Layout.fillWidth: true
                readonly property bool speaksForContent: true
                Accessible.name: qsTr("Show more")
                background: null
                contentItem: Item {
                    BusySpinner {
                        anchors.centerIn: parent
                        visible: section.purchases.isLoadingMore
                        running: visible
                        implicitWidth: 20
                        implicitHeight: 20
                    }
                    Text {
                        anchors.centerIn: parent
                        visible: !section.purchases.isLoadingMore
                        text: qsTr("Show more")
                        textFormat: Text.PlainText
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        color: Theme.palette.brand
                    }
                }
                onClicked: section.screen.loadMorePurchases()
            }
        }
    }
}

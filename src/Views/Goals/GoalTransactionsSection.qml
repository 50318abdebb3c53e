pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The movements on a goal's linked account since the goal began, money in or all, page by page.
// It loads when it comes on screen and whenever the shared transaction data changes.
ColumnLayout {
    id: section

    required property GoalTransactionsSectionModel transactions
    // The goal's page, which scrolls this section with it.
    required property Flickable scroller

    objectName: "goal-transactions"
    visible: !section.transactions.isUnavailable
    spacing: 12

    Component.onCompleted: section.transactions.load()

    DataChangeObserver {
        onTransactionUpdated: section.transactions.load()
        onTransactionsStale: section.transactions.load()
    }

    Text {
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        text: qsTr("Transactions")
        textFormat: Text.PlainText
        font.pixelSize: 17
        font.bold: true
        color: Theme.palette.text
        Accessible.role: Accessible.Heading
    }
    GlassSegmentedPicker {
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        options: ListModel {
            ListElement {
                key: "in"
                title: qsTr("Money in")
            }
            ListElement {
                key: "all"
                title: qsTr("All")
            }
        }
        selection: section.transactions.showsMoneyIn ? "in" : "all"
        label: qsTr("Show")
        identifier: "goal-transactions-direction"
        onChosen: option => section.transactions.showMoneyIn(option === "in")
    }

    GoalTransactionsSkeleton {
        visible: section.transactions.state.phase === ScreenState.Loading
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
    }
    ColumnLayout {
        objectName: "goal-transactions-empty"
        visible: section.transactions.state.phase === ScreenState.Empty
        Layout.fillWidth: true
        Layout.topMargin: 12
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        spacing: 8

        Symbol {
            Layout.alignment: Qt.AlignHCenter
            name: "tray"
            size: 28
            color: Theme.palette.secondaryText
            opacity: 0.35
        }
        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: section.transactions.emptyText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: Theme.palette.secondaryText
        }
    }
    RaisedCard {
        objectName: "goal-transactions-card"
        visible: section.transactions.state.phase === ScreenState.Ready
        cornerRadius: 16
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        implicitHeight: entries.implicitHeight

        ColumnLayout {
            id: entries
            width: parent.width
            spacing: 0

            // Only the rows in sight of the page are made: a page of a long history's
            // movements, and every page shown more, made in the pass its answer came in.
            RowsInSight {
                id: rowsInSight
                objectName: "goal-transaction-rows"
                Layout.fillWidth: true
                scroller: section.scroller
                model: section.transactions.rows
                delegate: Column {
                    id: entry

                    required property string name
                    required property string date
                    required property bool isDebit
                    required property string amount
                    required property string secondLine
                    required property bool showsDivider
                    required property var transaction

                    width: rowsInSight.width
                    height: Math.max(implicitHeight, rowsInSight.rowHeightBeforeLayout)

                    TransactionLink {
                        objectName: "goal-transaction-row"
                        width: parent.width
                        transaction: entry.transaction
                        Accessible.name: goalRow.spokenName + ", " + entry.date + ", "
                                         + entry.amount
                        Accessible.description: qsTr("Opens this transaction")

                        GoalTransactionRow {
                            id: goalRow

                            name: entry.name
                            date: entry.date
                            isDebit: entry.isDebit
                            amount: entry.amount
                            secondLine: entry.secondLine
                            transaction: entry.transaction
                        }
                    }
                    Rectangle {
                        objectName: "goal-transaction-divider"
                        visible: entry.showsDivider
                        x: 58
                        width: parent.width - 58
                        height: 1
                        color: Theme.palette.fieldBorder
                    }
                }
            }
            AbstractButton {
                id: more
                objectName: "goal-transactions-more"
                visible: section.transactions.showsMore
                Layout.fillWidth: true
                implicitHeight: 44
                text: qsTr("Show more")
                readonly property bool speaksForContent: true
                Accessible.name: text
                onClicked: section.transactions.loadMore()
                contentItem: Item {
                    BusySpinner {
                        anchors.centerIn: parent
                        visible: section.transactions.isLoadingMore
                        running: visible
                        implicitWidth: 20
                        implicitHeight: 20
                    }
                    Text {
                        anchors.centerIn: parent
                        visible: !section.transactions.isLoadingMore
                        text: more.text
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        font.weight: Font.DemiBold
                        color: Theme.palette.brand
                    }
                }
            }
        }
    }
    LoadFailure {
        objectName: "goal-transactions-failure"
        visible: section.transactions.state.phase === ScreenState.Failed
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        message: section.transactions.state.message
        onRetried: section.transactions.state.retry()
    }
    Text {
        objectName: "goal-transactions-error"
        visible: section.transactions.errorLine.length > 0
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        text: section.transactions.errorLine
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 10
        color: Theme.palette.danger
    }
    Text {
        objectName: "goal-transactions-count"
        visible: section.transactions.state.phase === ScreenState.Ready
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        text: section.transactions.countText
        textFormat: Text.PlainText
        font.pixelSize: 10
        color: Theme.palette.secondaryText
    }
}

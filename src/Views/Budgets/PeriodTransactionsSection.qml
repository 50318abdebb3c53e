pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pelfin

// The transactions a budget screen loaded: a header with a spinner while a load runs, a spinner
// in place of the list until the first one comes, then the rows on one card with the count and
// total under it, the empty message, or the failed read with "Try again". It reloads when
// transaction data changes; the first load is its screen's.
ColumnLayout {
    id: section

    required property BudgetTransactionRows rows
    // The page's scroller, which the section lies in.
    required property Flickable scroller

    objectName: "period-transactions"
    spacing: 12

    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24

        Text {
            Layout.fillWidth: true
            text: qsTr("Transactions")
            textFormat: Text.PlainText
            font.pixelSize: 17
            font.weight: Font.Bold
            color: Theme.palette.text
            Accessible.role: Accessible.Heading

            // Held by the header, not the column, so that they take no place in it.
            RefreshCommand {
                refreshable: section.rows
            }
            DataChangeObserver {
                onTransactionUpdated: section.rows.reload()
                onTransactionsStale: section.rows.reload()
            }
        }
        BusySpinner {
            objectName: "period-transactions-header-spinner"
            visible: section.rows.source.isLoading
            running: visible
            implicitWidth: 16
            implicitHeight: 16
        }
    }
    BusySpinner {
        objectName: "period-transactions-spinner"
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 20
        visible: section.rows.state.phase === ScreenState.Loading
        running: visible
    }
    LoadFailure {
        objectName: "period-transactions-failure"
        Layout.fillWidth: true
        Layout.topMargin: 12
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        visible: section.rows.state.phase === ScreenState.Failed
        message: section.rows.state.message
        onRetried: section.rows.state.retry()
    }
    ColumnLayout {
        objectName: "period-transactions-empty"
        Layout.fillWidth: true
        Layout.topMargin: 12
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        visible: section.rows.state.phase === ScreenState.Empty
        spacing: 8

        Symbol {
            Layout.alignment: Qt.AlignHCenter
            name: "tray"
            size: 28
            color: Theme.palette.secondaryText
            opacity: 0.35
        }
        Text {
            objectName: "period-transactions-empty-text"
            Layout.fillWidth: true
            text: section.rows.emptyText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: 12
            color: Theme.palette.secondaryText
        }
    }
    RaisedCard {
        objectName: "period-transactions-card"
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        visible: section.rows.state.phase === ScreenState.Ready
        cornerRadius: 16
        implicitHeight: list.implicitHeight

        // A period lists up to five hundred transactions: only those in sight are made.
        RowsInSight {
            id: list

            objectName: "period-transaction-rows"
            width: parent.width
            scroller: section.scroller
            model: section.rows.rows

            delegate: Column {
                id: entry

                required property int index
                required property var transaction
                required property string title
                required property string date
                required property string amount
                required property bool isIncome
                required property string symbolName
                required property color tint

                width: list.width
                height: Math.max(implicitHeight, list.rowHeightBeforeLayout)

                BudgetTransactionLink {
                    width: parent.width
                    transaction: entry.transaction
                    contentItem: PeriodTransactionRow {
                        transaction: entry.transaction
                        title: entry.title
                        date: entry.date
                        amount: entry.amount
                        isIncome: entry.isIncome
                        symbolName: entry.symbolName
                        tint: entry.tint
                    }
                }
                Rectangle {
                    objectName: "period-transaction-divider"
                    x: 58
                    width: parent.width - 58
                    height: 1
                    visible: entry.index < list.count - 1
                    color: Theme.palette.fieldBorder
                }
            }
        }
    }
    RowLayout {
        objectName: "period-transactions-footer"
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        visible: section.rows.state.phase === ScreenState.Ready

        Text {
            objectName: "period-transactions-count"
            Layout.fillWidth: true
            text: section.rows.countText
            textFormat: Text.PlainText
            font.pixelSize: 10
            color: Theme.palette.secondaryText
        }
        Text {
            objectName: "period-transactions-total"
            text: section.rows.totalText
            textFormat: Text.PlainText
            font.pixelSize: 10
            font.weight: Font.DemiBold
            color: Theme.palette.text
        }
    }
}

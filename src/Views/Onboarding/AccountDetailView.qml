pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// One linked bank account, pushed from its card on the home screen: what it holds or owes, its
// details, a month of its spending with a month menu, and its recent transactions. The screen
// loads the transactions when it appears, on Refresh, when the display currency changes and when
// transaction lists are marked stale.
Item {
    id: view

    // The BankAccount to show.
    required property var account

    signal closeRequested()

    objectName: "account-detail"

    AccountDetailModel {
        id: detail
        account: view.account
    }
    Component.onCompleted: detail.reload()

    RefreshCommand {
        refreshable: detail
    }
    DataChangeObserver {
        onTransactionUpdated: transaction => detail.transactionUpdated(transaction)
        onTransactionsStale: detail.reload()
        onCurrencyChanged: detail.reload()
    }

    PushedBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: detail.title
        onDismissed: view.closeRequested()
    }

    AppBackground {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        columns: ScreenColumns.Readable

        Flickable {
            id: scroller
            objectName: "account-detail-scroll"
            anchors.fill: parent
            contentWidth: width
            contentHeight: page.implicitHeight + 32
            clip: true
            boundsBehavior: contentHeight > height ? Flickable.DragAndOvershootBounds
                                                   : Flickable.StopAtBounds
            ScrollBar.vertical: OverflowScrollBar {}

            ColumnLayout {
                id: page
                x: 24
                y: 16
                width: scroller.width - 48
                spacing: 20

                ColumnLayout {
                    objectName: "account-balance-header"
                    Layout.fillWidth: true
                    Layout.topMargin: 16
                    Layout.bottomMargin: 16
                    spacing: 6

                    Text {
                        objectName: "account-balance-label"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: detail.balanceLabel.toUpperCase()
                        textFormat: Text.PlainText
                        font.pixelSize: 10
                        font.weight: Font.Medium
                        font.letterSpacing: 0.8
                        color: Theme.palette.secondaryText
                    }
                    Text {
                        objectName: "account-balance"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        visible: detail.hasBalance
                        text: visible ? Formatting.chosen.currency(detail.balance, detail.currency)
                                      : ""
                        textFormat: Text.PlainText
                        font.pixelSize: 29
                        font.weight: Font.Black
                        font.letterSpacing: -1
                        color: detail.isFigureRed ? Theme.palette.danger : Theme.palette.text
                    }
                    Text {
                        objectName: "account-original-balance"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        visible: detail.hasBalance && detail.hasOriginalFigure
                        text: visible ? Formatting.chosen.currency(detail.originalBalance,
                                                                   detail.originalCurrency)
                                      : ""
                        textFormat: Text.PlainText
                        font.pixelSize: 10
                        color: Theme.palette.secondaryText
                    }
                    Text {
                        objectName: "account-available"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        Layout.topMargin: 2
                        visible: detail.hasAvailable
                        text: visible ? qsTr("%1 available").arg(
                                            Formatting.chosen.currency(detail.available,
                                                                       detail.currency))
                                      : ""
                        textFormat: Text.PlainText
                        font.pixelSize: 11
                        color: Theme.palette.secondaryText
                    }
                    UnconvertedBalance {
                        objectName: "account-unconverted-balance"
                        Layout.alignment: Qt.AlignHCenter
                        visible: !detail.hasBalance
                        account: view.account
                        figureColor: detail.isFigureRed ? Theme.palette.danger
                                                        : Theme.palette.text
                        figureFont: Qt.font({ pixelSize: 24, weight: Font.Black })
                        noteFont: Qt.font({ pixelSize: 10 })
                        alignment: Qt.AlignHCenter
                    }
                }

                RaisedCard {
                    objectName: "account-details"
                    Layout.fillWidth: true
                    implicitHeight: detailRows.implicitHeight + 8
                    cornerRadius: 16
                    ColumnLayout {
                        id: detailRows
                        y: 4
                        width: parent.width
                        spacing: 0
                        AccountDetailRow {
                            objectName: "account-type"
                            label: qsTr("Type")
                            content: detail.typeLabel
                        }
                        AccountDetailRow {
                            objectName: "account-bank"
                            label: qsTr("Bank")
                            content: detail.bank
                        }
                        AccountDetailRow {
                            objectName: "account-number"
                            label: qsTr("Number")
                            content: detail.number
                        }
                        AccountDetailRow {
                            objectName: "account-currency"
                            label: qsTr("Currency")
                            content: detail.currencyRow
                        }
                        AccountDetailRow {
                            objectName: "account-status"
                            label: qsTr("Status")
                            content: detail.isClosed ? qsTr("Closed") : ""
                        }
                    }
                }

                ColumnLayout {
                    objectName: "account-spending"
                    Layout.fillWidth: true
                    visible: detail.showsSpending
                    spacing: 10
                    RowLayout {
                        Layout.fillWidth: true
                        Text {
                            text: qsTr("Spending")
                            textFormat: Text.PlainText
                            font.pixelSize: 13
                            font.weight: Font.Bold
                            color: Theme.palette.text
                        }
                        Item {
                            Layout.fillWidth: true
                        }
                        AbstractButton {
                            id: monthButton
                            objectName: "account-month-menu"
                            readonly property bool speaksForContent: true
                            Accessible.role: Accessible.ButtonMenu
                            Accessible.name: detail.displayedMonthTitle
                            onClicked: monthMenu.popup(monthButton, 0, monthButton.height)
                            contentItem: RowLayout {
                                spacing: 4
                                Text {
                                    objectName: "account-month-title"
                                    text: detail.displayedMonthTitle
                                    textFormat: Text.PlainText
                                    font.pixelSize: 10
                                    font.weight: Font.Medium
                                    color: Theme.palette.brand
                                }
                                Symbol {
                                    name: "chevron.up.chevron.down"
                                    size: 9
                                    color: Theme.palette.brand
                                }
                            }
                            background: null

                            AppMenu {
                                id: monthMenu
                                Instantiator {
                                    model: detail.months
                                    delegate: AppMenuEntry {
                                        required property string title
                                        required property bool isChosen
                                        required property string month
                                        objectName: "account-month-" + month
                                        text: title
                                        symbol: isChosen ? "checkmark" : ""
                                        onTriggered: detail.pickMonth(month)
                                    }
                                    onObjectAdded: (index, object) => monthMenu.insertItem(index,
                                                                                           object)
                                    onObjectRemoved: (index, object) => monthMenu.removeItem(object)
                                }
                            }
                        }
                    }
                    TransactionChartsView {
                        Layout.fillWidth: true
                        summary: detail.summary
                        dailySpends: detail.dailySpends
                        daysInMonth: detail.daysInMonth
                    }
                }

                ColumnLayout {
                    objectName: "account-recent-activity"
                    Layout.fillWidth: true
                    spacing: 10
                    RowLayout {
                        Layout.fillWidth: true
                        Text {
                            text: qsTr("Recent activity")
                            textFormat: Text.PlainText
                            font.pixelSize: 13
                            font.weight: Font.Bold
                            color: Theme.palette.text
                        }
                        Item {
                            Layout.fillWidth: true
                        }
                        Text {
                            objectName: "account-range"
                            visible: text.length > 0
                            text: detail.rangeLabel
                            textFormat: Text.PlainText
                            font.pixelSize: 10
                            font.weight: Font.Medium
                            color: Theme.palette.secondaryText
                        }
                    }

                    BusySpinner {
                        objectName: "account-loading"
                        Layout.alignment: Qt.AlignHCenter
                        Layout.topMargin: 24
                        Layout.bottomMargin: 24
                        visible: detail.transactionsState.phase === ScreenState.Loading
                        running: visible
                        color: Theme.palette.brand
                    }

                    RaisedCard {
                        objectName: "account-transactions"
                        Layout.fillWidth: true
                        visible: detail.transactionsState.phase === ScreenState.Ready
                        implicitHeight: transactionRows.implicitHeight
                        cornerRadius: 16
                        ColumnLayout {
                            id: transactionRows
                            width: parent.width
                            spacing: 0
                            Repeater {
                                model: detail.rows
                                delegate: ColumnLayout {
                                    id: entry
                                    required property int index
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
                                    Layout.fillWidth: true
                                    spacing: 0
                                    TransactionLink {
                                        objectName: "account-transaction"
                                        Layout.fillWidth: true
                                        transaction: entry.transaction
                                        TransactionRow {
                                            name: entry.name
                                            hasName: entry.hasName
                                            date: entry.date
                                            sign: entry.sign
                                            magnitude: entry.magnitude
                                            isDebit: entry.isDebit
                                            hasOriginal: entry.hasOriginal
                                            originalMagnitude: entry.originalMagnitude
                                            originalCurrency: entry.originalCurrency
                                            symbol: entry.symbol
                                            tintLight: entry.tintLight
                                            tintDark: entry.tintDark
                                            isIncome: entry.isIncome
                                            transaction: entry.transaction
                                        }
                                    }
                                    Rectangle {
                                        Layout.fillWidth: true
                                        Layout.leftMargin: 72
                                        implicitHeight: 1
                                        visible: entry.index < detail.rows.count - 1
                                        color: Theme.palette.fieldFill
                                    }
                                }
                            }
                        }
                    }

                    LoadFailure {
                        objectName: "account-activity-failure"
                        Layout.fillWidth: true
                        Layout.topMargin: 12
                        Layout.bottomMargin: 12
                        visible: detail.transactionsState.phase === ScreenState.Failed
                        message: detail.transactionsState.message
                        onRetried: detail.transactionsState.retry()
                    }
                    Text {
                        objectName: "account-activity-message"
                        Layout.fillWidth: true
                        Layout.topMargin: 12
                        Layout.bottomMargin: 12
                        visible: detail.transactionsState.phase === ScreenState.Empty
                        text: qsTr("Nothing here yet. Transactions appear once this account syncs.")
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 11
                        color: Theme.palette.secondaryText
                    }
                }
            }
        }
    }

    // A labelled row of the details card; not shown without content.
    component AccountDetailRow: RowLayout {
        id: row

        property string label
        property string content

        Layout.fillWidth: true
        Layout.leftMargin: 16
        Layout.rightMargin: 16
        Layout.topMargin: 12
        Layout.bottomMargin: 12
        visible: content.length > 0

        Text {
            text: row.label
            textFormat: Text.PlainText
            font.pixelSize: 11
            color: Theme.palette.secondaryText
        }
        Item {
            Layout.fillWidth: true
        }
        Text {
            objectName: row.objectName + "-value"
            text: row.content
            textFormat: Text.PlainText
            font.pixelSize: 11
            font.weight: Font.Medium
            color: Theme.palette.text
        }
    }
}

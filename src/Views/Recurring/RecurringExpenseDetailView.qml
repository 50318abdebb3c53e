import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// One recurring charge, pushed from the recurring list or the home screen: its header with
// three figures, the confirmation of a detected charge or the reminder of a confirmed one, and
// the transactions that match it. The bar's menu removes the charge and closes the screen once
// the service has removed it. The transactions load when the screen appears, on Refresh and
// when transaction lists are marked stale.
// (No ComponentBehavior: Bound here: the bar's items go through a Loader, which Qt 6.4 refuses
// bound components.)
Item {
    id: view

    // The id of the RecurringExpense to show, as the shared store lists it.
    property string expenseId

    signal closeRequested()

    objectName: "recurring-detail"

    RecurringExpenseDetailScreen {
        id: screen
        expenseId: view.expenseId
        onCloseRequested: view.closeRequested()
    }
    Component.onCompleted: screen.appear()

    RefreshCommand {
        refreshable: screen
    }
    DataChangeObserver {
        onTransactionUpdated: transaction => screen.replaceTransaction(transaction)
        onTransactionsStale: screen.reloadTransactions()
    }

    AppMenu {
        id: removeMenu
        AppMenuEntry {
            objectName: "recurring-detail-remove"
            text: qsTr("Remove")
            symbol: "trash"
            isDestructive: true
            enabled: screen.canRemove
            onTriggered: screen.remove()
        }
    }

    PushedBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: screen.title
        onDismissed: view.closeRequested()
        // This file's ids, which the tools cannot resolve here: Qt 6.4's Loader refuses bound
        // components, so the file cannot declare ComponentBehavior: Bound.
        // qmllint disable unqualified
        trailing: Component {
            BarItem {
                id: menuButton
                objectName: "recurring-detail-menu"
                Accessible.name: qsTr("More")
                contentItem: Item {
                    implicitWidth: 22
                    implicitHeight: 22
                    ToolbarIcon {
                        anchors.centerIn: parent
                        name: "ellipsis.circle"
                    }
                }
                onClicked: removeMenu.popup(menuButton, 0, menuButton.height)
            }
        }
        // qmllint enable unqualified
    }

    AppBackground {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        columns: ScreenColumns.Readable

        Flickable {
            id: scroller
            objectName: "recurring-detail-scroll"
            anchors.fill: parent
            visible: screen.showsCharge
            contentWidth: width
            contentHeight: page.implicitHeight + 48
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

                ErrorBanner {
                    objectName: "recurring-detail-error"
                    Layout.fillWidth: true
                    message: screen.error
                }

                RaisedCard {
                    objectName: "recurring-detail-header"
                    Layout.fillWidth: true
                    cornerRadius: 18
                    implicitHeight: header.implicitHeight + 36

                    ColumnLayout {
                        id: header
                        x: 18
                        y: 18
                        width: parent.width - 36
                        spacing: 16

                        RowLayout {
                            Layout.fillWidth: true
                            spacing: 14
                            Rectangle {
                                implicitWidth: 52
                                implicitHeight: 52
                                radius: 12
                                color: Qt.rgba(Theme.palette.brand.r, Theme.palette.brand.g,
                                               Theme.palette.brand.b, 0.12)
                                Symbol {
                                    anchors.centerIn: parent
                                    name: "repeat"
                                    size: 22
                                    color: Theme.palette.brand
                                }
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                spacing: 4
                                TransactionName {
                                    objectName: "recurring-detail-name"
                                    Layout.fillWidth: true
                                    text: screen.title
                                    font.pixelSize: 15
                                    font.weight: Font.Bold
                                }
                                FrequencyChip {
                                    label: screen.frequency
                                }
                            }
                            ColumnLayout {
                                spacing: 2
                                Text {
                                    objectName: "recurring-detail-amount"
                                    Layout.alignment: Qt.AlignRight
                                    text: Formatting.chosen.currency(screen.averageAmount)
                                    textFormat: Text.PlainText
                                    font.pixelSize: 17
                                    font.weight: Font.Bold
                                    color: Theme.palette.text
                                }
                                Text {
                                    Layout.alignment: Qt.AlignRight
                                    text: qsTr("avg per charge")
                                    textFormat: Text.PlainText
                                    font.pixelSize: 10
                                    color: Theme.palette.secondaryText
                                }
                            }
                        }

                        Rectangle {
                            Layout.fillWidth: true
                            implicitHeight: 1
                            color: Theme.palette.fieldFill
                        }

                        RowLayout {
                            objectName: "recurring-detail-figures"
                            Layout.fillWidth: true
                            Repeater {
                                model: screen.figures
                                delegate: Item {
                                    id: figure
                                    required property int index
                                    required property string id
                                    required property string caption
                                    required property string count
                                    required property string spokenCount
                                    required property double amount
                                    // The cells share the row equally.
                                    Layout.fillWidth: true
                                    Layout.preferredWidth: 1
                                    implicitHeight: Math.max(cell.implicitHeight, 28)
                                    Rectangle {
                                        objectName: "recurring-figure-divider"
                                        anchors.left: parent.left
                                        anchors.verticalCenter: parent.verticalCenter
                                        visible: figure.index > 0
                                        width: 1
                                        height: 28
                                        color: Theme.palette.fieldFill
                                    }
                                    ColumnLayout {
                                        id: cell
                                        objectName: "recurring-figure-" + figure.id
                                        // Heard as one label, the caption first and a count in
                                        // words: "Occurrences, 12 times".
                                        readonly property bool speaksForContent: true
                                        Accessible.role: Accessible.StaticText
                                        Accessible.name: SpokenText.list([
                                            figure.caption,
                                            figure.count.length > 0 ? figure.spokenCount
                                                                    : value.text])
                                        anchors.centerIn: parent
                                        width: parent.width - 8
                                        spacing: 3
                                        Text {
                                            id: value
                                            objectName: "recurring-figure-" + figure.id + "-value"
                                            Layout.fillWidth: true
                                            horizontalAlignment: Text.AlignHCenter
                                            text: figure.count.length > 0
                                                  ? figure.count
                                                  : Formatting.chosen.currency(figure.amount)
                                            textFormat: Text.PlainText
                                            font.pixelSize: 13
                                            font.weight: Font.DemiBold
                                            color: Theme.palette.text
                                        }
                                        Text {
                                            Layout.fillWidth: true
                                            horizontalAlignment: Text.AlignHCenter
                                            text: figure.caption
                                            textFormat: Text.PlainText
                                            wrapMode: Text.Wrap
                                            font.pixelSize: 10
                                            color: Theme.palette.secondaryText
                                        }
                                    }
                                }
                            }
                        }
                    }
                }

                PrimaryActionButton {
                    objectName: "recurring-detail-confirm"
                    Layout.fillWidth: true
                    visible: !screen.confirmed
                    symbol: "checkmark.circle.fill"
                    text: screen.isUpdating ? qsTr("Confirming…")
                                            : qsTr("Confirm recurring expense")
                    busy: screen.isUpdating
                    onClicked: screen.confirm()
                }

                RaisedCard {
                    objectName: "recurring-detail-confirmed"
                    Layout.fillWidth: true
                    visible: screen.confirmed
                    cornerRadius: 16
                    implicitHeight: confirmedRows.implicitHeight

                    ColumnLayout {
                        id: confirmedRows
                        width: parent.width
                        spacing: 0
                        RowLayout {
                            Layout.fillWidth: true
                            Layout.leftMargin: 16
                            Layout.rightMargin: 16
                            Layout.topMargin: 14
                            Layout.bottomMargin: 14
                            Symbol {
                                name: "checkmark.circle.fill"
                                color: Theme.palette.brand
                            }
                            Text {
                                Layout.fillWidth: true
                                text: qsTr("Confirmed")
                                textFormat: Text.PlainText
                                font.pixelSize: 12
                                font.weight: Font.DemiBold
                                color: Theme.palette.text
                            }
                        }
                        Rectangle {
                            Layout.fillWidth: true
                            Layout.leftMargin: 16
                            Layout.rightMargin: 16
                            implicitHeight: 1
                            color: Theme.palette.fieldFill
                        }
                        AbstractButton {
                            id: reminderButton
                            objectName: "recurring-reminder"
                            Layout.fillWidth: true
                            enabled: !screen.isUpdating
                            focusPolicy: Qt.TabFocus
                            readonly property bool speaksForContent: true
                            Accessible.role: Accessible.ButtonMenu
                            Accessible.name: qsTr("Remind me") + ", " + screen.reminderLabel
                            onClicked: reminderMenu.popup(reminderButton, 0, reminderButton.height)
                            background: FocusRing {
                                shown: reminderButton.visualFocus
                                cornerRadius: 16
                                outset: 0
                            }
                            contentItem: RowLayout {
                                Symbol {
                                    Layout.leftMargin: 16
                                    Layout.topMargin: 14
                                    Layout.bottomMargin: 14
                                    name: "bell"
                                    color: Theme.palette.indigo
                                }
                                Text {
                                    Layout.fillWidth: true
                                    text: qsTr("Remind me")
                                    textFormat: Text.PlainText
                                    font.pixelSize: 12
                                    color: Theme.palette.text
                                }
                                Text {
                                    objectName: "recurring-reminder-label"
                                    text: screen.reminderLabel
                                    textFormat: Text.PlainText
                                    font.pixelSize: 11
                                    color: Theme.palette.secondaryText
                                }
                                Item {
                                    Layout.rightMargin: 16
                                    implicitWidth: 14
                                    implicitHeight: 14
                                    BusySpinner {
                                        objectName: "recurring-reminder-progress"
                                        anchors.fill: parent
                                        visible: screen.isUpdating
                                        running: visible
                                    }
                                    Symbol {
                                        anchors.centerIn: parent
                                        visible: !screen.isUpdating
                                        name: "chevron.up.chevron.down"
                                        size: 11
                                        color: Theme.palette.secondaryText
                                        opacity: 0.5
                                    }
                                }
                            }

                            AppMenu {
                                id: reminderMenu
                                Instantiator {
                                    model: screen.reminderChoices
                                    delegate: AppMenuEntry {
                                        required property int id
                                        required property string label
                                        required property bool isChecked
                                        objectName: "recurring-reminder-" + id
                                        text: label
                                        symbol: isChecked ? "checkmark" : ""
                                        // This file's ids: see the bar's items above.
                                        onTriggered: screen.setReminder(id) // qmllint disable unqualified
                                    }
                                    onObjectAdded: (index, object) => reminderMenu.insertItem(
                                                       index, object)
                                    onObjectRemoved: (index, object) => reminderMenu.removeItem(
                                                         object)
                                }
                                AppMenuEntry {
                                    objectName: "recurring-reminder-off"
                                    text: qsTr("Turn off")
                                    isDestructive: true
                                    visible: screen.hasReminder
                                    height: visible ? implicitHeight : 0
                                    onTriggered: screen.turnOffReminder()
                                }
                            }
                        }
                    }
                }

                ColumnLayout {
                    objectName: "recurring-detail-transactions"
                    Layout.fillWidth: true
                    visible: screen.transactionsState.phase === ScreenState.Ready
                    spacing: 12
                    Text {
                        text: qsTr("Transactions")
                        textFormat: Text.PlainText
                        font.pixelSize: 16
                        font.weight: Font.Bold
                        font.letterSpacing: -0.3
                        color: Theme.palette.text
                        Accessible.role: Accessible.Heading
                    }
                    RaisedCard {
                        Layout.fillWidth: true
                        cornerRadius: 16
                        implicitHeight: transactionRows.implicitHeight
                        // Only the rows in sight of the page are made: a charge matches as many
                        // transactions as the history holds of it, and a column of them all took
                        // the pass its answer came in.
                        RowsInSight {
                            id: transactionRows
                            objectName: "recurring-transaction-rows"
                            width: parent.width
                            scroller: scroller
                            model: screen.transactions
                            delegate: Column {
                                id: entry
                                required property string name
                                required property bool hasName
                                required property string date
                                required property double magnitude
                                required property string symbol
                                required property color tintLight
                                required property color tintDark
                                required property var transaction
                                required property bool isLast
                                // The list's id, which the tools cannot resolve in a delegate
                                // of this file.
                                // qmllint disable unqualified
                                width: transactionRows.width
                                height: Math.max(implicitHeight,
                                                 transactionRows.rowHeightBeforeLayout)
                                // qmllint enable unqualified
                                TransactionLink {
                                    objectName: "recurring-transaction"
                                    width: parent.width
                                    transaction: entry.transaction
                                    Accessible.name: transactionRow.spokenLine
                                    Accessible.description: qsTr("Opens this transaction")
                                    RecurringTransactionRow {
                                        id: transactionRow
                                        name: entry.name
                                        hasName: entry.hasName
                                        date: entry.date
                                        magnitude: entry.magnitude
                                        symbol: entry.symbol
                                        tintLight: entry.tintLight
                                        tintDark: entry.tintDark
                                        transaction: entry.transaction
                                    }
                                }
                                Rectangle {
                                    objectName: "recurring-transaction-divider"
                                    x: 62
                                    width: parent.width - 62
                                    height: 1
                                    visible: !entry.isLast
                                    color: Theme.palette.fieldFill
                                }
                            }
                        }
                    }
                }

                ColumnLayout {
                    objectName: "recurring-detail-empty"
                    Layout.fillWidth: true
                    Layout.topMargin: 40
                    visible: screen.transactionsState.phase === ScreenState.Empty
                    spacing: 10
                    Symbol {
                        Layout.alignment: Qt.AlignHCenter
                        name: "magnifyingglass"
                        size: 32
                        color: Theme.palette.secondaryText
                        opacity: 0.3
                    }
                    Text {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: qsTr("No transactions found")
                        textFormat: Text.PlainText
                        font.pixelSize: 13
                        color: Theme.palette.secondaryText
                    }
                }

                LoadFailure {
                    objectName: "recurring-detail-transactions-failure"
                    Layout.fillWidth: true
                    Layout.topMargin: 40
                    visible: screen.transactionsState.phase === ScreenState.Failed
                    message: screen.transactionsState.message
                    onRetried: screen.transactionsState.retry()
                }
            }
        }

        // Over the charge until its transactions first come.
        FullScreenLoader {
            anchors.fill: parent
            visible: screen.transactionsState.phase === ScreenState.Loading
        }
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin
import PelfinControls

// "How this is worked out": the breakdown's sections line by line, the account and payment
// switches, and the result. One state shows, the first that holds: the breakdown, that there is
// none without a bank account, the failure with "Try again", or the loader. The sheet is the root
// of its own stack, onto which budget lines and bills push their details; the buffer opens the
// settings sheet. Every rule lives in the screen object; this file lays out and binds.
Item {
    id: view

    // The window's sheets, for the settings sheet.
    property SheetHost sheetHost: null
    // Told after a settings save.
    property InsightsScreen insights: null

    signal closeRequested()

    objectName: "safe-to-spend-breakdown"
    // "Done" is the sheet's way out.
    Sheet.closesItself: true

    SafeToSpendBreakdownScreen {
        id: screen
        insights: view.insights
    }
    Component.onCompleted: screen.load()

    RefreshCommand {
        refreshable: screen
    }
    DataChangeObserver {
        onCurrencyChanged: screen.load()
    }

    // A bill opens its recurring expense.
    function openBill(billId: string) {
        stack.push(billDetailScreen, { billID: billId })
    }

    // A shared budget's line opens the shared budget with the line's own budget id.
    function openBudget(budgetId: string, isShared: bool) {
        if (isShared)
            stack.push(sharedBudgetScreen, { budgetID: budgetId })
        else
            stack.push(budgetDetailScreen, { budgetId: budgetId })
    }

    function openSettings() {
        const model = screen.settingsSheet(null)
        if (model)
            settingsSheet.open({ model: model })
    }

    ItemSheet {
        id: settingsSheet
        host: view.sheetHost
        content: SafeToSpendSettingsSheet {
            onCloseRequested: settingsSheet.dismiss()
        }
    }

    Component {
        id: budgetDetailScreen
        SafeToSpendBudgetDetailView {
            sheetHost: view.sheetHost
            navigation: stack
            onCloseRequested: stack.pop()
        }
    }
    Component {
        id: sharedBudgetScreen
        SharedBudgetDetailView {
            sheetHost: view.sheetHost
            onCloseRequested: stack.pop()
        }
    }
    Component {
        id: billDetailScreen
        PlannerBillDetailView {
            onCloseRequested: stack.pop()
        }
    }

    ScreenStack {
        id: stack
        objectName: "breakdown-stack"
        anchors.fill: parent
        initialItem: pageComponent
    }
    StackFocusReturn {
        stackView: stack
    }

    Component {
        id: pageComponent

        Item {
            id: page

            PushedBar {
                id: bar
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                title: qsTr("How this is worked out")
                showsBack: false
            }
            // Over the bar's trailing end, where a sheet's confirming button stands.
            BarItem {
                objectName: "breakdown-done"
                Sheet.closesSheet: true
                anchors.right: bar.right
                anchors.rightMargin: 12
                anchors.verticalCenter: bar.verticalCenter
                text: qsTr("Done")
                palette.buttonText: Theme.palette.brand
                onClicked: view.closeRequested()
            }

            AppBackground {
                anchors.top: bar.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                columns: ScreenColumns.Readable

                ScreenStateView {
                    objectName: "breakdown"
                    anchors.fill: parent
                    screenState: screen.vm.state

                    Flickable {
                        objectName: "breakdown-scroll"
                        anchors.fill: parent
                        visible: screen.vm.state.phase === ScreenState.Ready
                        contentWidth: width
                        contentHeight: content.implicitHeight + 32
                        clip: true
                        boundsBehavior: contentHeight > height ? Flickable.DragAndOvershootBounds
                                                               : Flickable.StopAtBounds
                        ScrollBar.vertical: OverflowScrollBar {}

                        ColumnLayout {
                            id: content

                            x: 24
                            y: 16
                            width: parent.width - 48
                            spacing: 12

                            ErrorBanner {
                                Layout.fillWidth: true
                                visible: message.length > 0
                                message: screen.vm.error
                            }
                            Text {
                                objectName: "breakdown-explanation"
                                Layout.fillWidth: true
                                text: screen.explanation
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font.pixelSize: 11
                                color: Theme.palette.secondaryText
                            }

                            BreakdownCard {
                                objectName: "breakdown-accounts"
                                ExpandableHeader {
                                    objectName: "breakdown-accounts-header"
                                    title: qsTr("Money in your accounts")
                                    line: screen.lines.accounts
                                    expanded: screen.accountsExpanded
                                    onToggled: screen.accountsExpanded = !screen.accountsExpanded
                                }
                                Repeater {
                                    model: screen.accountsExpanded ? screen.accounts : null
                                    delegate: ColumnLayout {
                                        id: accountRow

                                        required property string accountId
                                        required property string name
                                        required property string institution
                                        required property string amountText
                                        required property string note
                                        required property bool included
                                        required property bool pending
                                        required property string spokenLabel

                                        Layout.fillWidth: true
                                        spacing: 8

                                        BreakdownDivider {}
                                        RowLayout {
                                            Layout.fillWidth: true
                                            Layout.topMargin: 4
                                            readonly property bool speaksForContent: true
                                            Accessible.role: Accessible.StaticText
                                            Accessible.name: accountRow.spokenLabel

                                            ColumnLayout {
                                                Layout.fillWidth: true
                                                Layout.alignment: Qt.AlignBaseline
                                                spacing: 2
                                                Text {
                                                    Layout.fillWidth: true
                                                    text: accountRow.name
                                                    textFormat: Text.PlainText
                                                    elide: Text.ElideRight
                                                    font.pixelSize: 12
                                                    font.weight: Font.DemiBold
                                                    color: Theme.palette.text
                                                }
                                                Text {
                                                    Layout.fillWidth: true
                                                    visible: accountRow.institution.length > 0
                                                    text: accountRow.institution
                                                    textFormat: Text.PlainText
                                                    elide: Text.ElideRight
                                                    font.pixelSize: 10
                                                    color: Theme.palette.secondaryText
                                                }
                                            }
                                            ColumnLayout {
                                                Layout.alignment: Qt.AlignBaseline
                                                spacing: 2
                                                Text {
                                                    objectName: "breakdown-account-amount"
                                                    Layout.alignment: Qt.AlignRight
                                                    text: accountRow.amountText
                                                    textFormat: Text.PlainText
                                                    font.pixelSize: 12
                                                    font.weight: Font.DemiBold
                                                    font.strikeout: !accountRow.included
                                                    color: accountRow.included ? Theme.palette.text
                                                                               : Theme.palette.secondaryText
                                                }
                                                Text {
                                                    Layout.alignment: Qt.AlignRight
                                                    visible: accountRow.note.length > 0
                                                    text: accountRow.note
                                                    textFormat: Text.PlainText
                                                    font.pixelSize: 10
                                                    color: Theme.palette.secondaryText
                                                }
                                            }
                                        }
                                        PlainCheckBox {
                                            objectName: "breakdown-account-toggle"
                                            Layout.bottomMargin: 12
                                            text: qsTr("Include in safe to spend")
                                            font.pixelSize: 11
                                            checked: accountRow.included
                                            enabled: !accountRow.pending
                                            Accessible.name: qsTr("Include %1 in safe to spend")
                                                    .arg(accountRow.name)
                                            // The row shows the value asked for until the service's
                                            // answer replaces it.
                                            onToggled: {
                                                screen.setAccountIncluded(accountRow.accountId, checked)
                                                checked = Qt.binding(() => accountRow.included)
                                            }
                                        }
                                    }
                                }
                            }

                            BreakdownCard {
                                objectName: "breakdown-income"
                                visible: screen.showsIncome
                                BreakdownLineHeader {
                                    title: qsTr("Income before payday")
                                    line: screen.lines.income
                                }
                                Repeater {
                                    model: screen.income
                                    delegate: ScheduledRow {}
                                }
                            }

                            BreakdownCard {
                                objectName: "breakdown-bills"
                                BreakdownLineHeader {
                                    title: qsTr("Upcoming bills")
                                    line: screen.lines.bills
                                }
                                EmptyNote {
                                    objectName: "breakdown-no-bills"
                                    visible: billRepeater.count === 0
                                    text: qsTr("No bills due in this window.")
                                }
                                Repeater {
                                    id: billRepeater
                                    model: screen.bills
                                    delegate: ColumnLayout {
                                        id: billItem

                                        required property string billId
                                        required property string merchantName
                                        required property string dueText
                                        required property string totalText
                                        required property string originalText
                                        required property string spokenLabel

                                        Layout.fillWidth: true
                                        spacing: 0
                                        BreakdownDivider {}
                                        BillRow {
                                            merchantName: billItem.merchantName
                                            dueText: billItem.dueText
                                            totalText: billItem.totalText
                                            originalText: billItem.originalText
                                            spokenLabel: billItem.spokenLabel
                                            onActivated: view.openBill(billItem.billId)
                                        }
                                    }
                                }
                            }

                            BreakdownCard {
                                objectName: "breakdown-savings"
                                visible: screen.showsSavings
                                BreakdownLineHeader {
                                    title: qsTr("Savings and investment payments")
                                    line: screen.lines.savings
                                }
                                Repeater {
                                    model: screen.savings
                                    delegate: ColumnLayout {
                                        id: savingItem

                                        required property string billId
                                        required property string merchantName
                                        required property string dueText
                                        required property string totalText
                                        required property string originalText
                                        required property string spokenLabel
                                        required property bool counted
                                        required property bool pending

                                        Layout.fillWidth: true
                                        spacing: 0
                                        BreakdownDivider {}
                                        BillRow {
                                            merchantName: savingItem.merchantName
                                            dueText: savingItem.dueText
                                            totalText: savingItem.totalText
                                            originalText: savingItem.originalText
                                            spokenLabel: savingItem.spokenLabel
                                            counted: savingItem.counted
                                            onActivated: view.openBill(savingItem.billId)
                                        }
                                        PlainCheckBox {
                                            objectName: "breakdown-commit-toggle"
                                            Layout.bottomMargin: 12
                                            text: qsTr("Count as committed")
                                            font.pixelSize: 11
                                            checked: savingItem.counted
                                            enabled: !savingItem.pending
                                            Accessible.name: qsTr("Count %1 as committed")
                                                    .arg(savingItem.merchantName)
                                            onToggled: {
                                                screen.setBillCommitted(savingItem.billId, checked)
                                                checked = Qt.binding(() => savingItem.counted)
                                            }
                                        }
                                    }
                                }
                            }

                            BreakdownCard {
                                objectName: "breakdown-repayments"
                                visible: screen.showsRepayments
                                BreakdownLineHeader {
                                    title: qsTr("Repayments")
                                    line: screen.lines.repayments
                                }
                                Repeater {
                                    model: screen.repayments
                                    delegate: ScheduledRow {}
                                }
                            }

                            BreakdownCard {
                                objectName: "breakdown-budgets"
                                visible: screen.showsBudgets
                                BreakdownLineHeader {
                                    title: qsTr("Budgets still to spend")
                                    line: screen.lines.budgets
                                }
                                EmptyNote {
                                    objectName: "breakdown-no-budgets"
                                    visible: budgetRepeater.count === 0
                                    text: qsTr("No budgets to set aside for.")
                                }
                                Repeater {
                                    id: budgetRepeater
                                    model: screen.budgets
                                    delegate: ColumnLayout {
                                        id: budgetItem

                                        required property string budgetId
                                        required property string title
                                        required property string amountText
                                        required property string spokenAmount
                                        required property bool expanded
                                        required property string remainingText
                                        required property string proratedText
                                        required property string billsDueText
                                        required property bool isShared
                                        required property var bills
                                        required property string openLabel

                                        Layout.fillWidth: true
                                        spacing: 0
                                        BreakdownDivider {}
                                        ExpandableHeader {
                                            objectName: "breakdown-budget-" + budgetItem.budgetId
                                            title: budgetItem.title
                                            titleSize: 12
                                            line: ({text: budgetItem.amountText, adds: false,
                                                    spoken: budgetItem.spokenAmount})
                                            expanded: budgetItem.expanded
                                            onToggled: screen.toggleBudget(budgetItem.budgetId)
                                        }
                                        ColumnLayout {
                                            Layout.fillWidth: true
                                            Layout.bottomMargin: 8
                                            visible: budgetItem.expanded
                                            spacing: 6
                                            DetailLine {
                                                label: qsTr("Left in this period")
                                                amount: budgetItem.remainingText
                                            }
                                            DetailLine {
                                                label: qsTr("Share for this window")
                                                amount: budgetItem.proratedText
                                            }
                                            DetailLine {
                                                visible: budgetItem.billsDueText.length > 0
                                                label: qsTr("Bills due")
                                                amount: budgetItem.billsDueText
                                            }
                                        }
                                        Repeater {
                                            model: budgetItem.expanded ? budgetItem.bills : []
                                            delegate: BillRow {
                                                required property var modelData

                                                Layout.leftMargin: 12
                                                merchantName: modelData.merchantName
                                                dueText: modelData.dueText
                                                totalText: modelData.totalText
                                                originalText: modelData.originalText
                                                spokenLabel: modelData.spokenLabel
                                                onActivated: view.openBill(modelData.billId)
                                            }
                                        }
                                        Item {
                                            id: openBudget

                                            objectName: "breakdown-open-budget"
                                            visible: budgetItem.expanded
                                            Layout.fillWidth: true
                                            Layout.bottomMargin: 12
                                            implicitHeight: openRow.implicitHeight
                                            activeFocusOnTab: visible
                                            Accessible.role: Accessible.Link
                                            Accessible.name: budgetItem.openLabel
                                            Accessible.onPressAction: open()
                                            Keys.onSpacePressed: open()
                                            Keys.onReturnPressed: open()

                                            function open() {
                                                view.openBudget(budgetItem.budgetId, budgetItem.isShared)
                                            }

                                            RowLayout {
                                                id: openRow
                                                width: parent.width
                                                spacing: 4
                                                Text {
                                                    text: qsTr("Open budget")
                                                    textFormat: Text.PlainText
                                                    font.pixelSize: 11
                                                    font.weight: Font.DemiBold
                                                    color: Theme.palette.brand
                                                }
                                                Symbol {
                                                    Layout.fillWidth: true
                                                    name: "chevron.right"
                                                    size: 11
                                                    color: Theme.palette.brand
                                                }
                                            }
                                            HoverHighlight {
                                                anchors.fill: parent
                                                cornerRadius: 0
                                            }
                                            FocusRing {
                                                shown: openBudget.activeFocus
                                            }
                                            TapHandler {
                                                onTapped: openBudget.open()
                                            }
                                        }
                                    }
                                }
                            }

                            BreakdownCard {
                                objectName: "breakdown-buffer"
                                Item {
                                    id: bufferButton

                                    objectName: "breakdown-buffer-button"
                                    Layout.fillWidth: true
                                    implicitHeight: bufferColumn.implicitHeight
                                    activeFocusOnTab: true
                                    Accessible.role: Accessible.Button
                                    Accessible.name: bufferHeader.Accessible.name
                                    Accessible.description: qsTr("Change your buffer")
                                    Accessible.onPressAction: view.openSettings()
                                    Keys.onSpacePressed: view.openSettings()
                                    Keys.onReturnPressed: view.openSettings()

                                    ColumnLayout {
                                        id: bufferColumn
                                        width: parent.width
                                        spacing: 2
                                        BreakdownLineHeader {
                                            id: bufferHeader
                                            title: qsTr("Your buffer")
                                            line: screen.lines.buffer
                                            trailingSymbol: "pencil"
                                        }
                                        EmptyNote {
                                            objectName: "breakdown-buffer-note"
                                            visible: text.length > 0
                                            text: screen.bufferNote
                                        }
                                    }
                                    HoverHighlight {
                                        anchors.fill: parent
                                        cornerRadius: 0
                                    }
                                    FocusRing {
                                        shown: bufferButton.activeFocus
                                    }
                                    TapHandler {
                                        onTapped: view.openSettings()
                                    }
                                }
                            }

                            RaisedCard {
                                objectName: "breakdown-result"
                                Layout.fillWidth: true
                                cornerRadius: 16
                                implicitHeight: result.implicitHeight + 32
                                readonly property bool speaksForContent: true
                                Accessible.role: Accessible.StaticText
                                Accessible.name: screen.resultSpoken

                                ColumnLayout {
                                    id: result

                                    x: 16
                                    y: 16
                                    width: parent.width - 32
                                    spacing: 6

                                    RowLayout {
                                        Layout.fillWidth: true
                                        Text {
                                            Layout.fillWidth: true
                                            Layout.alignment: Qt.AlignBaseline
                                            text: qsTr("Safe to spend")
                                            textFormat: Text.PlainText
                                            font.pixelSize: 15
                                            font.weight: Font.Bold
                                            color: Theme.palette.text
                                        }
                                        Text {
                                            objectName: "breakdown-safe-to-spend"
                                            Layout.alignment: Qt.AlignBaseline
                                            text: screen.safeToSpendText
                                            textFormat: Text.PlainText
                                            font.pixelSize: 19
                                            font.weight: Font.Black
                                            color: Theme.palette.brand
                                        }
                                    }
                                    Text {
                                        Layout.fillWidth: true
                                        text: screen.perDayLine
                                        textFormat: Text.PlainText
                                        wrapMode: Text.Wrap
                                        font.pixelSize: 11
                                        color: Theme.palette.secondaryText
                                    }
                                    Text {
                                        objectName: "breakdown-shortfall"
                                        Layout.fillWidth: true
                                        visible: text.length > 0
                                        text: screen.shortfallLine
                                        textFormat: Text.PlainText
                                        wrapMode: Text.Wrap
                                        font.pixelSize: 12
                                        font.weight: Font.DemiBold
                                        color: Theme.palette.danger
                                    }
                                }
                            }
                        }
                    }

                    Text {
                        objectName: "breakdown-unavailable"
                        anchors.centerIn: parent
                        width: parent.width - 64
                        visible: screen.vm.state.phase === ScreenState.Empty
                        text: qsTr("Safe to spend appears once a bank account is connected.")
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignHCenter
                        font.pixelSize: 12
                        color: Theme.palette.secondaryText
                    }
                }
            }

        }
    }

    // An income or a repayment on its date.
    component ScheduledRow: ColumnLayout {
        id: scheduledRow

        required property string label
        required property string dateText
        required property string amountText
        required property string spokenLabel

        Layout.fillWidth: true
        spacing: 0
        BreakdownDivider {}
        RowLayout {
            Layout.fillWidth: true
            Layout.topMargin: 12
            Layout.bottomMargin: 12
            readonly property bool speaksForContent: true
            Accessible.role: Accessible.StaticText
            Accessible.name: scheduledRow.spokenLabel

            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    Layout.fillWidth: true
                    text: scheduledRow.label
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    color: Theme.palette.text
                }
                Text {
                    text: scheduledRow.dateText
                    textFormat: Text.PlainText
                    font.pixelSize: 10
                    color: Theme.palette.secondaryText
                }
            }
            Text {
                text: scheduledRow.amountText
                textFormat: Text.PlainText
                font.pixelSize: 12
                font.weight: Font.DemiBold
                color: Theme.palette.text
            }
        }
    }

    // A quiet line under a section's header.
    component EmptyNote: Text {
        Layout.fillWidth: true
        Layout.bottomMargin: 12
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 11
        color: Theme.palette.secondaryText
    }

    // A label and its amount among a budget's details.
    component DetailLine: RowLayout {
        id: detailLine

        property string label
        property string amount

        Layout.fillWidth: true
        readonly property bool speaksForContent: true
        Accessible.role: Accessible.StaticText
        Accessible.name: label + ", " + amount

        Text {
            Layout.fillWidth: true
            text: detailLine.label
            textFormat: Text.PlainText
            font.pixelSize: 10
            color: Theme.palette.secondaryText
        }
        Text {
            text: detailLine.amount
            textFormat: Text.PlainText
            font.pixelSize: 10
            color: Theme.palette.secondaryText
        }
    }
}

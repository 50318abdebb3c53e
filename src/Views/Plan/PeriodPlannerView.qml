pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The pay-period planner: the period picker in the window's toolbar, the header that steps
// between periods, and the income, budget, other-spending, bill and summary cards. Every rule
// lives in the screen object; this file lays out and binds.
Item {
    id: view

    // The detail column's navigation stack and the window's sheets.
    required property ScreenStack navigation
    property SheetHost sheetHost: null
    // Where the window's toolbar takes the section's own items, and its place for the section's
    // segments, which stays put whatever the items beside it are.
    property Item toolbar: null
    // Whether the window shows the screen as its section; pushed, it is shown while it stands.
    property bool sectionShown: true
    property Item principalToolbar: null

    objectName: "period-planner"

    PeriodPlannerScreen {
        id: planner
    }
    // Each time the screen comes into view: as it is made, and as the window's section shown
    // again, which it kept hidden meanwhile.
    Component.onCompleted: planner.appear()
    onSectionShownChanged: {
        if (view.sectionShown)
            planner.appear()
    }

    RefreshCommand {
        refreshable: planner
    }
    DataChangeObserver {
        onCurrencyChanged: planner.currencyChanged()
    }

    // The screens the lines open, pushed onto the detail column's stack.
    Connections {
        target: planner
        function onBudgetHistoryRequested(budgetId: string) {
            view.navigation.pushBuilt(budgetHistory, { budgetId: budgetId })
        }
        function onOtherSpendingRequested(item: var, periodStart: string, periodEnd: string) {
            view.navigation.pushBuilt(otherSpending, {
                item: item,
                periodStart: periodStart,
                periodEnd: periodEnd
            })
        }
        function onBillRequested(billID: string) {
            view.navigation.pushBuilt(billDetail, { billID: billID })
        }
        function onSharedBudgetRequested(sharedBudgetID: string) {
            view.navigation.pushBuilt(sharedBudget, { budgetID: sharedBudgetID })
        }
        function onBudgetFormRequested() {
            createBudgetSheet.open({})
        }
    }
    Component {
        id: budgetHistory
        PlannerBudgetHistoryView {
            plannerScreen: planner
            navigation: view.navigation
            sheetHost: view.sheetHost
            onCloseRequested: view.navigation.pop()
        }
    }
    Component {
        id: otherSpending
        OtherSpendingTransactionsView {
            gamificationVM: planner.gamVM
            sheetHost: view.sheetHost
            onCloseRequested: view.navigation.pop()
            onBudgetSheetClosed: planner.budgetSheetClosed()
        }
    }
    Component {
        id: billDetail
        PlannerBillDetailView {
            onCloseRequested: view.navigation.pop()
        }
    }
    Component {
        id: sharedBudget
        SharedBudgetDetailView {
            sheetHost: view.sheetHost
            onCloseRequested: view.navigation.pop()
        }
    }

    ItemSheet {
        id: createBudgetSheet
        host: view.sheetHost
        // This file's ids, which the tools cannot resolve in its components: those handed to
        // other files cannot be bound.
        // qmllint disable unqualified
        content: BudgetFormSheet {
            onCloseRequested: createBudgetSheet.dismiss()
        }
        contentProperties: ({ vm: planner.gamVM })
        // qmllint enable unqualified
        onDismissed: planner.budgetSheetClosed()
    }

    GlassSegmentedPicker {
        // Not `??`, which compiled to C++ keeps a null principal toolbar (docs/compiled-qml.md).
        parent: view.principalToolbar ? view.principalToolbar : view.toolbar
        identifier: "planner-period"
        label: qsTr("Period")
        selection: planner.periodSelection
        options: ListModel {
            ListElement {
                key: "weekly"
                title: qsTr("Weekly")
            }
            ListElement {
                key: "fortnightly"
                title: qsTr("Fortnightly")
            }
            ListElement {
                key: "monthly"
                title: qsTr("Monthly")
            }
        }
        onChosen: option => planner.periodSelection = option
    }

    component StepButton: AbstractButton {
        id: step

        property string symbol

        implicitWidth: 36
        implicitHeight: 36
        background: Rectangle {
            radius: width / 2
            color: step.enabled ? Qt.alpha(Theme.palette.indigo, 0.1)
                                : Qt.alpha(Theme.palette.secondaryText, 0.1)
        }
        contentItem: Symbol {
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            name: step.symbol
            size: 16
            font.weight: Font.DemiBold
            color: step.enabled ? Theme.palette.text : Theme.palette.secondaryText
            opacity: step.enabled ? 1 : 0.3
        }
    }

    component Badge: Rectangle {
        id: badge

        property string text
        property color tint

        implicitWidth: badgeText.implicitWidth + 16
        implicitHeight: badgeText.implicitHeight + 6
        radius: height / 2
        color: Qt.alpha(tint, 0.1)

        Text {
            id: badgeText
            anchors.centerIn: parent
            text: badge.text
            textFormat: Text.PlainText
            font.pixelSize: 10
            font.weight: Font.DemiBold
            color: badge.tint
        }
    }

    AppBackground {
        anchors.fill: parent
        columns: ScreenColumns.Cards

        FullScreenLoader {
            anchors.fill: parent
            visible: planner.vm.overviewState.phase === ScreenState.Loading
        }
        LoadFailure {
            objectName: "planner-load-failure"
            anchors.fill: parent
            visible: planner.vm.overviewState.phase === ScreenState.Failed
            message: planner.vm.overviewState.message
            onRetried: planner.vm.overviewState.retry()
        }

        Flickable {
            id: scroller
            objectName: "planner-scroll"
            anchors.fill: parent
            visible: planner.vm.overviewState.phase === ScreenState.Ready
                     || planner.vm.overviewState.phase === ScreenState.Empty
            contentWidth: width
            contentHeight: page.implicitHeight + 56
            clip: true
            boundsBehavior: contentHeight > height ? Flickable.DragAndOvershootBounds
                                                   : Flickable.StopAtBounds
            ScrollBar.vertical: OverflowScrollBar {}

            ColumnLayout {
                id: page
                y: 16
                width: scroller.width
                spacing: 20

                RowLayout {
                    objectName: "planner-header"
                    // Padded 24 on each side, at most 760 wide with them, centred.
                    Layout.alignment: Qt.AlignHCenter
                    Layout.fillWidth: false
                    Layout.preferredWidth: Math.min(760, page.width) - 48
                    spacing: 12

                    StepButton {
                        objectName: "planner-previous"
                        symbol: "chevron.left"
                        enabled: planner.vm.canShowPreviousPeriod
                        Accessible.name: qsTr("Previous period")
                        onClicked: planner.showPreviousPeriod()
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                    ColumnLayout {
                        spacing: 4

                        Text {
                            objectName: "planner-period-title"
                            Layout.alignment: Qt.AlignHCenter
                            text: planner.periodTitle
                            textFormat: Text.PlainText
                            font.pixelSize: 14
                            font.bold: true
                            color: planner.vm.hasOverview ? Theme.palette.text
                                                          : Theme.palette.secondaryText
                        }
                        RowLayout {
                            Layout.alignment: Qt.AlignHCenter
                            visible: planner.vm.hasOverview
                            spacing: 6

                            Badge {
                                text: planner.payCycleLabel
                                tint: Theme.palette.indigo
                            }
                            Badge {
                                objectName: "planner-projection-badge"
                                visible: planner.showsProjectionBadge
                                text: qsTr("Upcoming · projection")
                                tint: Theme.palette.warning
                            }
                        }
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                    StepButton {
                        objectName: "planner-next"
                        symbol: "chevron.right"
                        enabled: planner.vm.canShowNextPeriod
                        Accessible.name: qsTr("Next period")
                        onClicked: planner.showNextPeriod()
                    }
                }

                ColumnLayout {
                    objectName: "planner-no-data"
                    visible: planner.vm.overviewState.phase === ScreenState.Empty
                    Layout.fillWidth: true
                    Layout.leftMargin: 32
                    Layout.rightMargin: 32
                    Layout.topMargin: 40
                    spacing: 16

                    Symbol {
                        Layout.alignment: Qt.AlignHCenter
                        name: "calendar.badge.exclamationmark"
                        size: 48
                        color: Qt.alpha(Theme.palette.indigo, 0.4)
                    }
                    Text {
                        Layout.alignment: Qt.AlignHCenter
                        text: qsTr("No period data yet")
                        textFormat: Text.PlainText
                        font.pixelSize: 17
                        font.bold: true
                        color: Theme.palette.text
                    }
                    Text {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        text: qsTr("Create a budget to start tracking your spending periods.")
                        textFormat: Text.PlainText
                        font.pixelSize: 13
                        color: Theme.palette.secondaryText
                    }
                }

                // The cards are built in the background between frames as the first overview
                // comes, their lines with them, and drawn once whole: made with the overview's
                // arrival, in one pass, they took some thirty milliseconds.
                Loader {
                    id: cards
                    objectName: "planner-cards-loader"
                    visible: planner.vm.hasOverview
                    Layout.fillWidth: true
                    active: planner.vm.hasOverview || item !== null
                    asynchronous: true
                    opacity: status === Loader.Loading ? 0 : 1
                    Component.onCompleted: cards.setSource("PlannerCards.qml", { planner: planner })
                }
            }
        }

        // A step or a change of period keeps the figures on screen under this.
        Rectangle {
            objectName: "planner-loading-overlay"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 16
            visible: planner.vm.isRefreshing
            implicitWidth: 48
            implicitHeight: 48
            radius: height / 2
            color: Qt.alpha(Theme.palette.surface, 0.85)

            BusySpinner {
                anchors.centerIn: parent
                running: parent.visible
                implicitWidth: 24
                implicitHeight: 24
            }
        }
    }
}

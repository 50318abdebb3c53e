import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The user's shared budgets, in the first of five states that holds: the first load failed,
// loading, no consent yet (the introduction), the budgets, or none. The budgets stand as rows or
// tiles beside the selected budget's detail, or in a scrolling column whose entries push their
// detail. It opens the consent, create and join sheets, and the budget or join code that a link
// or a notification left in the router. Every rule lives in the screen object; this file lays
// out and binds.
// (No ComponentBehavior: Bound here: Qt 6.4's Loader refuses bound components.)
Item {
    id: section

    // The list beside the selected budget's detail; else a scrolling column of pushed details.
    property bool showsPane: true
    property bool showsTiles: false
    // The detail column's navigation stack, for pushed details, and the window's sheets.
    required property ScreenStack navigation
    property SheetHost sheetHost: null
    // Where the window's toolbar takes the section's own items, and the width they may take
    // there: with less, "Join with Code" shows its symbol alone, its name still heard and shown
    // on hover.
    property Item toolbar: null
    property real toolbarRoom: Infinity

    readonly property SharedBudgetsViewModel vm: screen.model
    readonly property bool showsToolbar: screen.showsPane
                                         && screen.state === SharedBudgetsSectionScreen.List

    objectName: "shared-budgets-section"

    // "New shared budget", from the press.
    function openCreate() {
        createSheet.open({})
    }

    SharedBudgetsSectionScreen {
        id: screen
        showsPane: section.showsPane
    }
    Component.onCompleted: screen.start()

    // Only the scrolling column and the empty state take part in Refresh.
    RefreshCommand {
        refreshable: !screen.showsPane || screen.state === SharedBudgetsSectionScreen.Empty
                     ? screen : null
    }

    Connections {
        target: screen
        function onBudgetDetailRequested(budgetId: string) {
            section.navigation.pushBuilt(pushedDetail, { budgetID: budgetId })
        }
    }
    // A detail that never came is no detail shown.
    Connections {
        target: section.navigation
        function onBuildCancelled(component: Component) {
            if (component === pushedDetail)
                screen.budgetDetailClosed()
        }
    }

    // From here on this file's ids, which the tools cannot resolve inside its components.
    // qmllint disable unqualified
    Component {
        id: pushedDetail
        Item {
            id: pushed
            required property string budgetID
            SharedBudgetDetailView {
                anchors.fill: parent
                budgetID: pushed.budgetID
                showsBack: true
                sheetHost: section.sheetHost
                onCloseRequested: section.navigation.pop()
            }
            StackView.onRemoved: screen.budgetDetailClosed()
        }
    }

    // The window's toolbar, with the budgets beside their detail: joining, then creating.
    Row {
        id: sectionToolbarItems
        // The items' width with the join item's name shown, whether or not it is.
        readonly property real widthWithLabel: joinItem.leftPadding + joinItem.iconSize + 4
                                               + Math.ceil(joinLabelLine.advanceWidth)
                                               + joinItem.rightPadding + spacing + newItem.width
        parent: section.toolbar
        visible: section.showsToolbar
        spacing: 4

        BarItem {
            id: joinItem
            objectName: "shared-budgets-toolbar-join"
            readonly property bool speaksForContent: true
            Accessible.name: qsTr("Join with Code")
            readonly property bool showsLabel: sectionToolbarItems.widthWithLabel
                                               <= section.toolbarRoom
            readonly property real iconSize: 15
            contentItem: Row {
                spacing: 4
                ToolbarIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    size: joinItem.iconSize
                    name: "number"
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    visible: joinItem.showsLabel
                    text: joinLabelLine.text
                    textFormat: Text.PlainText
                    font: joinLabelLine.font
                    color: Theme.palette.text
                }
            }
            TextMetrics {
                id: joinLabelLine
                text: qsTr("Join with Code")
                font.pixelSize: 13
            }
            ToolbarHelp {
                text: qsTr("Join a shared budget with a code")
            }
            onClicked: screen.startJoin()
        }
        BarItem {
            id: newItem
            objectName: "shared-budgets-toolbar-new"
            enabled: section.vm.canCreateBudget
            Accessible.name: qsTr("New Shared Budget")
            contentItem: Item {
                implicitWidth: 22
                implicitHeight: 22
                ToolbarIcon {
                    anchors.centerIn: parent
                    name: "plus"
                }
            }
            ToolbarHelp {
                text: qsTr("New shared budget")
            }
            onClicked: section.openCreate()
        }
    }

    Loader {
        objectName: "shared-budgets-state"
        anchors.fill: parent
        sourceComponent: {
            switch (screen.state) {
            case SharedBudgetsSectionScreen.Error: return errorState
            case SharedBudgetsSectionScreen.Loading: return loadingState
            case SharedBudgetsSectionScreen.Introduction: return introduction
            case SharedBudgetsSectionScreen.List: return screen.showsPane ? pane : scrollingList
            default: return emptyState
            }
        }
    }

    Component {
        id: errorState
        ScreenColumn {
            objectName: "shared-budgets-error"
            ColumnLayout {
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width
                spacing: 16
                ErrorBanner {
                    Layout.fillWidth: true
                    message: section.vm.error.length > 0
                             ? section.vm.error : qsTr("Something went wrong. Please try again.")
                }
                PrimaryActionButton {
                    objectName: "shared-budgets-retry"
                    Layout.fillWidth: true
                    text: qsTr("Try again")
                    onClicked: screen.reload()
                }
            }
        }
    }

    Component {
        id: loadingState
        FullScreenLoader {}
    }

    Component {
        id: introduction
        ScreenColumn {
            objectName: "shared-budgets-introduction"
            ColumnLayout {
                anchors.verticalCenter: parent.verticalCenter
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.leftMargin: 24
                anchors.rightMargin: 24
                spacing: 14
                Symbol {
                    Layout.alignment: Qt.AlignHCenter
                    name: "person.2.fill"
                    size: 40
                    color: Theme.palette.brand
                }
                Text {
                    Layout.fillWidth: true
                    text: qsTr("Budget together")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: 22
                    font.bold: true
                    color: Theme.palette.text
                    Accessible.role: Accessible.Heading
                }
                Text {
                    Layout.fillWidth: true
                    text: qsTr("Share a budget for one category, such as groceries, with the people you live with. Members see the total and the purchases each person adds to it, and nothing else. We will ask what you are happy to share first.")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    horizontalAlignment: Text.AlignHCenter
                    font.pixelSize: 13
                    color: Theme.palette.secondaryText
                }
                ErrorBanner {
                    Layout.fillWidth: true
                    message: section.vm.error
                }
                PrimaryActionButton {
                    objectName: "shared-budgets-get-started"
                    Layout.fillWidth: true
                    text: qsTr("Get started")
                    onClicked: consentSheet.open({})
                }
                EnterCodeButton {
                    objectName: ""
                    Layout.alignment: Qt.AlignHCenter
                }
            }
        }
    }

    Component {
        id: pane
        MasterDetailPane {
            id: budgetsPane
            objectName: "shared-budgets-pane"
            items: screen.entries
            selectedID: screen.selectedBudgetId.length > 0 ? screen.selectedBudgetId : undefined
            onChosen: chosenID => screen.selectedBudgetId = chosenID
            showsTiles: section.showsTiles
            row: Item {
                id: entry
                property var item
                property bool isSelected
                readonly property string spokenName: section.showsTiles ? tile.spokenName
                                                                        : budgetRow.spokenName
                // The list stacks its rows with no gap of its own.
                implicitHeight: section.showsTiles ? tile.implicitHeight : budgetRow.implicitHeight + 10
                SharedBudgetRow {
                    id: budgetRow
                    width: parent.width
                    visible: !section.showsTiles
                    budget: entry.item ?? ({})
                }
                SharedBudgetTile {
                    id: tile
                    width: parent.width
                    visible: section.showsTiles
                    budget: entry.item ?? ({})
                }
            }
            // The pane hands the item over once the detail stands; the detail needs it at once.
            detail: Item {
                id: paneDetail
                property var item
                Loader {
                    anchors.fill: parent
                    active: paneDetail.item !== undefined && paneDetail.item !== null
                    sourceComponent: SharedBudgetDetailView {
                        budgetID: paneDetail.item.id
                        showsBack: false
                        sheetHost: section.sheetHost
                    }
                }
            }
            header: Column {
                bottomPadding: paneBanner.visible ? 10 : 0
                ErrorBanner {
                    id: paneBanner
                    width: parent.width
                    message: section.vm.error
                }
            }
            // Written out: Qt 6.4 cannot build this file's inline components in the pane's
            // own loaders.
            footer: Text {
                objectName: "shared-budgets-at-limit"
                visible: !section.vm.canCreateBudget
                topPadding: 10
                text: screen.atLimitText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 11
                color: Theme.palette.secondaryText
            }
            // A click replaces the binding above; a budget opened later must still be selected.
            Connections {
                target: screen
                function onSelectedBudgetIdChanged() {
                    budgetsPane.selectedID = screen.selectedBudgetId.length > 0
                            ? screen.selectedBudgetId : undefined
                }
            }
        }
    }

    Component {
        id: scrollingList
        ScrollingColumn {
            objectName: "shared-budgets-list"
            ErrorBanner {
                width: parent.width
                message: section.vm.error
            }
            Grid {
                id: grid
                width: parent.width
                columns: section.showsTiles ? WindowRules.tileColumnCount(false, width)
                                            : Math.max(1, WindowLayout.cardColumns)
                columnSpacing: 12
                rowSpacing: 12
                readonly property real cellWidth: (width - (columns - 1) * columnSpacing) / columns
                Repeater {
                    model: screen.entries
                    delegate: Item {
                        id: link
                        required property var modelData
                        width: grid.cellWidth
                        implicitHeight: section.showsTiles ? linkTile.implicitHeight
                                                           : linkRow.implicitHeight
                        height: implicitHeight
                        SharedBudgetRow {
                            id: linkRow
                            width: parent.width
                            visible: !section.showsTiles
                            budget: link.modelData
                        }
                        SharedBudgetTile {
                            id: linkTile
                            width: parent.width
                            visible: section.showsTiles
                            budget: link.modelData
                        }
                        MouseArea {
                            anchors.fill: parent
                            cursorShape: Qt.PointingHandCursor
                            onClicked: screen.open(link.modelData.id)
                        }
                    }
                }
            }
            CreationBlock {
                width: parent.width
            }
        }
    }

    Component {
        id: emptyState
        ScrollingColumn {
            objectName: "shared-budgets-empty"
            RaisedCard {
                objectName: "shared-budgets-empty-card"
                width: parent.width
                cornerRadius: 20
                implicitHeight: emptyColumn.implicitHeight + 48
                ColumnLayout {
                    id: emptyColumn
                    x: 24
                    y: 24
                    width: parent.width - 48
                    spacing: 12
                    ErrorBanner {
                        Layout.fillWidth: true
                        message: section.vm.error
                    }
                    Symbol {
                        Layout.alignment: Qt.AlignHCenter
                        name: "person.2.badge.plus"
                        size: 36
                        color: Theme.palette.secondaryText
                        opacity: 0.5
                    }
                    Text {
                        Layout.fillWidth: true
                        text: qsTr("No shared budgets yet")
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignHCenter
                        font.pixelSize: 17
                        font.bold: true
                        color: Theme.palette.text
                        Accessible.role: Accessible.Heading
                    }
                    Text {
                        Layout.fillWidth: true
                        text: qsTr("Start one for a category you split, then invite the others. Or enter a code somebody sent you.")
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignHCenter
                        font.pixelSize: 13
                        color: Theme.palette.secondaryText
                    }
                    CreationBlock {
                        Layout.fillWidth: true
                    }
                }
            }
        }
    }

    // A readable column that scrolls when its content is taller than the section.
    component ScrollingColumn: ScreenColumn {
        id: scrolling
        default property alias items: stack.data
        Flickable {
            anchors.fill: parent
            contentHeight: stack.implicitHeight + 40
            boundsBehavior: contentHeight > height ? Flickable.DragAndOvershootBounds
                                                   : Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar {}
            // As wide as the view that clips it, less the screens' side margins: the column
            // around it may be wider, with the readable width centred inside, or stand at the
            // window's edges, where a narrow window leaves no inset.
            Column {
                id: stack
                x: 24
                y: 20
                width: parent.width - 48
                spacing: 12
            }
        }
    }

    // "New shared budget", the note when no more can be made, and "Enter a code".
    component CreationBlock: ColumnLayout {
        spacing: 8
        PrimaryActionButton {
            objectName: "shared-budget-new"
            Layout.fillWidth: true
            enabled: section.vm.canCreateBudget
            text: qsTr("New shared budget")
            onClicked: section.openCreate()
        }
        AtLimitNote {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
        }
        EnterCodeButton {
            Layout.alignment: Qt.AlignHCenter
        }
    }

    component AtLimitNote: Text {
        objectName: "shared-budgets-at-limit"
        visible: !section.vm.canCreateBudget
        text: screen.atLimitText
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 11
        color: Theme.palette.secondaryText
    }

    component EnterCodeButton: TextLink {
        objectName: "shared-budget-enter-code"
        implicitHeight: Math.max(44, implicitContentHeight)
        color: Theme.palette.secondaryText
        font.pixelSize: 14
        text: qsTr("Enter a code")
        onClicked: screen.startJoin()
    }

    // The sheets.
    ItemSheet {
        id: consentSheet
        host: section.sheetHost
        content: ConsentDisclosureSheet {
            acceptTitle: qsTr("Turn on shared budgets")
            form: SharedBudgetConsentForm { budgets: section.vm }
            onCloseRequested: consentSheet.dismiss()
        }
    }
    ItemSheet {
        id: createSheet
        host: section.sheetHost
        content: SharedBudgetFormSheet {
            onCloseRequested: createSheet.dismiss()
            onCreated: budgetId => screen.open(budgetId)
        }
        contentProperties: ({ budgets: section.vm })
    }
    FlagSheet {
        id: joinSheet
        host: section.sheetHost
        shown: screen.showJoin
        content: SharedBudgetJoinSheet {
            onCloseRequested: joinSheet.dismiss()
            onJoined: budgetId => screen.open(budgetId)
        }
        contentProperties: ({ code: screen.joinCode, sheetHost: section.sheetHost })
        onDismissed: screen.showJoin = false
    }
    // qmllint enable unqualified
}

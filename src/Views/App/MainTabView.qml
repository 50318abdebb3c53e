import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The signed-in main window: the sidebar of sections, the selected section's screen and, while
// it has something to show, the inspector column at the right; around them the window's toolbar,
// the handoff banner, the prompt sheets (what's new, review, passkey) and the help sheets. Every
// piece of navigation state lives in the shared stores, which MainTabModel reads and writes.
Item {
    id: main

    // The window's sheets.
    property SheetHost sheetHost: ((Window.window as MainWindow)?.sheetHost as SheetHost) ?? null

    readonly property int toolbarHeight: 44
    // The section being made takes the keyboard once it is built: the first one as the window
    // opens, so that a sheet over it comes from it and goes back to it.
    property bool sectionTakesFocus: true
    // A sidebar entry is choosing the section now.
    property bool choosingInSidebar: false

    // The line between two panes; a pane standing over the detail also casts a soft shade on it.
    component PaneEdge: Rectangle {
        id: edge

        property bool covers: false
        // The side of the line the detail lies on.
        property bool detailOnRight: true

        width: 1
        height: parent.height
        color: Theme.palette.fieldBorder

        Rectangle {
            visible: edge.covers
            x: edge.detailOnRight ? 1 : -width
            width: 12
            height: edge.height
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop {
                    position: 0
                    color: Qt.rgba(0, 0, 0, edge.detailOnRight ? 0.16 : 0)
                }
                GradientStop {
                    position: 1
                    color: Qt.rgba(0, 0, 0, edge.detailOnRight ? 0 : 0.16)
                }
            }
        }
    }

    objectName: "main-tab-view"

    MainTabModel {
        id: tabs
        onSelectionChanged: {
            // Chosen from anywhere but the sidebar (a command, a link, a notification): the
            // section takes the keyboard, so that it goes on from there and a screen reader says
            // where it now is. A choice in the sidebar leaves the keyboard on its entry. The
            // keyboard standing in the sidebar is no such choice by itself: a sheet may have
            // left it there, and a command chosen from there is still a command.
            main.sectionTakesFocus = !main.choosingInSidebar
                    || !main.isInSidebar(main.Window.activeFocusItem)
            main.showSection()
        }
    }

    // Whether the keyboard is on nothing, in this view, or on a place around it (what held the
    // screen before it), rather than on a sheet or pop-up over the window.
    function keyboardIsHere(): bool {
        const focused = main.Window.activeFocusItem
        return !focused || main.encloses(focused, main) || main.encloses(main, focused)
    }

    // Moves the keyboard on from where it is, as Tab would from a control.
    function tabOn(event: KeyEvent, forward: bool) {
        const focused = main.Window.activeFocusItem
        const next = focused?.nextItemInFocusChain(forward) ?? null
        event.accepted = next !== null && next !== focused
                && !(event.modifiers & (Qt.ControlModifier | Qt.AltModifier))
        if (event.accepted)
            next.forceActiveFocus(forward ? Qt.TabFocusReason : Qt.BacktabFocusReason)
    }

    function isInSidebar(item: Item): bool {
        return main.encloses(sidebar, item)
    }

    function encloses(outer: Item, item: Item): bool {
        return ItemAncestry.encloses(outer, item)
    }

    // The entry whose screen shows; -1 for the placeholder of an entry without a screen.
    property int shownEntry: -2
    // The shown section's places in the window's toolbar.
    property Item shownBar: null
    property Item shownPrincipal: null

    // A section's screen is made from its file the first time it is chosen, so that its types
    // load then rather than with the window, and kept, hidden, when another is chosen: chosen
    // again it shows what it had and refreshes as it does each time it comes into view. Screens
    // pushed over a section go with a change of section.
    function showSection() {
        navigation.cancelBuild()
        navigation.pop(null)
        main.shownEntry = tabs.shownSectionEntry(tabs.selection)
    }

    // What the section's screen is made with, as its row in tabs.sectionScreens says: the
    // window's places for its toolbar items, and whether it is the one shown.
    function sectionProperties(kept: Loader, bar: Item, principal: Item): var {
        if (kept.isPlaceholder)
            return { title: Qt.binding(() => tabs.navigationTitle) }
        const properties = { navigation: navigation, toolbar: bar }
        if (kept.takesSheetHost)
            properties.sheetHost = Qt.binding(() => main.sheetHost)
        if (kept.followsShown)
            properties.sectionShown = Qt.binding(() => kept.isShown)
        if (kept.takesPrincipalToolbar)
            properties.principalToolbar = principal
        if (kept.takesBackSwitch)
            properties.showsBack = false
        return properties
    }

    // The section shown takes the keyboard when it was chosen so; a sheet up over the window
    // keeps the keyboard, and hands it to the section as it goes.
    function handKeyboardTo(section: Item) {
        if (main.sectionTakesFocus && section) {
            if (main.keyboardIsHere())
                section.forceActiveFocus()
            else
                KeyboardFocus.holdFor(section)
        }
        main.sectionTakesFocus = false
    }

    Component.onCompleted: {
        tabs.appear()
        showSection()
    }

    // The window's width decides whether the sidebar shows and how the sections lay out.
    WindowWidthObserver {}

    StackFocusReturn {
        stackView: navigation
    }

    // The prompts the window raises by itself, each its store's flag: the store decides when one
    // is due (a launch after an update or a what's-new link, a moment after a budget or goal, a
    // quiet screen after sign-in), takes it down itself (a link followed, sign-out), and the
    // other prompts wait while one stands.
    FlagSheet {
        id: whatsNewSheet
        host: main.sheetHost
        shown: tabs.showsWhatsNew
        // This file's ids, which the tools cannot resolve here: Qt 6.4's Loader refuses bound
        // components, so the file cannot declare ComponentBehavior: Bound.
        // qmllint disable unqualified
        content: WhatsNewSheetView {
            onCloseRequested: whatsNewSheet.dismiss()
        }
        // qmllint enable unqualified
        contentProperties: ({ items: tabs.whatsNewItems, store: tabs.whatsNew })
        onDismissed: tabs.whatsNewDismissed()
    }
    FlagSheet {
        host: main.sheetHost
        shown: tabs.showsReviewPrompt
        content: ReviewPromptSheet {}
        contentProperties: ({ store: tabs.reviewPrompt })
        onDismissed: tabs.reviewPromptDismissed()
    }
    FlagSheet {
        host: main.sheetHost
        shown: tabs.passkeyPrompt.isPresented
        content: PasskeyPromptSheet {}
        contentProperties: ({ store: tabs.passkeyPrompt })
        onDismissed: tabs.passkeyPrompt.isPresented = false
    }

    HelpPresenter {
        sheetHost: main.sheetHost
        // The QML tools of Qt 6.4 take the enumerator for the window type of the same name.
        surface: HelpSurfaceModel.MainWindow // qmllint disable type
    }

    // The sidebar, the detail and the inspector side by side. A pane that would leave the detail
    // less than its least width stands over the detail's edge instead (SidebarState).
    Item {
        id: split
        anchors.fill: parent

        Rectangle {
            id: sidebar
            objectName: "sidebar"
            visible: !SidebarState.isCollapsed
            z: SidebarState.sidebarCoversDetail ? 2 : 0
            width: 210
            height: parent.height
            color: Theme.palette.screenBackground

            ListView {
                id: sections
                objectName: "sidebar-list"
                anchors.fill: parent
                anchors.topMargin: main.toolbarHeight + 4
                anchors.leftMargin: 10
                anchors.rightMargin: 10
                spacing: 2
                clip: true
                // The list never takes the keyboard (typing belongs to the section); Tab reaches
                // its rows one by one.
                focus: false
                activeFocusOnTab: false
                keyNavigationEnabled: false
                boundsBehavior: Flickable.StopAtBounds
                model: tabs.sidebarItems

                // This file's ids, which the tools cannot resolve here: Qt 6.4's Loader refuses bound
                // components, so the file cannot declare ComponentBehavior: Bound.
                // qmllint disable unqualified
                delegate: AbstractButton {
                    id: row

                    required property int selection
                    required property string title
                    required property string systemImage
                    required property int badge
                    readonly property bool isSelected: row.selection === tabs.selection

                    objectName: "sidebar-entry-" + row.selection
                    width: ListView.view.width
                    height: 32
                    // Reached by Tab, never focused by a click: typing stays with the section.
                    focusPolicy: Qt.TabFocus
                    checkable: false
                    readonly property bool speaksForContent: true
                    Accessible.role: Accessible.ListItem
                    Accessible.name: SpokenText.list([row.title,
                                                      row.badge > 0 ? String(row.badge) : ""])
                    Accessible.selected: isSelected
                    onClicked: {
                        main.choosingInSidebar = true
                        tabs.selection = row.selection
                        main.choosingInSidebar = false
                    }
                // qmllint enable unqualified

                    background: Rectangle {
                        radius: 6
                        color: row.isSelected
                               ? Qt.rgba(Theme.palette.brand.r, Theme.palette.brand.g,
                                         Theme.palette.brand.b, 0.18)
                               : row.hovered ? Theme.palette.fieldFill : "transparent"

                        // Inside the row: the list clips at its edges.
                        FocusRing {
                            shown: row.visualFocus
                            cornerRadius: parent.radius
                            outset: 0
                        }
                    }
                    contentItem: RowLayout {
                        spacing: 8
                        Symbol {
                            Layout.leftMargin: 8
                            Layout.preferredWidth: 20
                            horizontalAlignment: Text.AlignHCenter
                            name: row.systemImage
                            size: 16
                            color: Theme.palette.brand
                        }
                        Text {
                            objectName: "sidebar-title-" + row.selection
                            Layout.fillWidth: true
                            text: row.title
                            textFormat: Text.PlainText
                            font.pixelSize: 13
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 13 * 0.8
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            color: Theme.palette.text
                        }
                        Control {
                            objectName: "sidebar-badge-" + row.selection
                            visible: row.badge > 0
                            Layout.rightMargin: 6
                            horizontalPadding: 6
                            implicitWidth: Math.max(20, implicitContentWidth + leftPadding
                                                        + rightPadding)
                            implicitHeight: 18
                            background: Rectangle {
                                radius: 9
                                color: Theme.palette.fieldFill
                            }
                            contentItem: Text {
                                text: row.badge
                                textFormat: Text.PlainText
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                font.pixelSize: 11
                                font.weight: Font.DemiBold
                                color: Theme.palette.secondaryText
                            }
                        }
                    }
                }
            }
        }

        PaneEdge {
            id: sidebarEdge
            visible: sidebar.visible
            z: sidebar.z
            anchors.left: sidebar.right
            covers: SidebarState.sidebarCoversDetail
        }

        Rectangle {
            id: detailColumn
            objectName: "detail"
            anchors.top: parent.top
            anchors.bottom: parent.bottom
            anchors.left: SidebarState.sidebarBesideDetail ? sidebarEdge.right : parent.left
            anchors.right: SidebarState.inspectorBesideDetail ? inspectorEdge.left : parent.right
            color: Theme.palette.surface

            Item {
                id: detailToolbar
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                height: main.toolbarHeight

                // The bar of the screen pushed over the section, when one is: its way back, its
                // title and its items stand here in place of the section's.
                Item {
                    id: pushedBarSlot
                    objectName: "toolbar-pushed-bar"
                    anchors.top: parent.top
                    anchors.bottom: parent.bottom
                    anchors.left: parent.left
                    anchors.leftMargin: SidebarState.sidebarBesideDetail ? 4 : sidebarToggle.width + 14
                    anchors.right: refreshButton.left
                    anchors.rightMargin: 4
                }

                Text {
                    id: navigationTitle
                    // Beside the segments, up to the section's own items.
                    readonly property real room: Math.max(0, (main.shownBar?.x ?? 0) - x
                                                             - (main.shownPrincipal?.width ?? 0)
                                                             - 24)
                    objectName: "navigation-title"
                    // Whole or not at all: where the section's toolbar items leave too little
                    // room, the selected sidebar entry names the section.
                    visible: pushedBarSlot.visibleChildren.length === 0 && room >= implicitWidth
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.left: parent.left
                    anchors.leftMargin: SidebarState.sidebarBesideDetail ? 16
                                                                         : sidebarToggle.width + 24
                    text: tabs.navigationTitle
                    textFormat: Text.PlainText
                    font.pixelSize: 15
                    font.weight: Font.DemiBold
                    color: Theme.palette.text
                    Accessible.role: Accessible.Heading
                }

                BarItem {
                    id: refreshButton
                    objectName: "refresh-button"
                    anchors.verticalCenter: parent.verticalCenter
                    anchors.right: parent.right
                    anchors.rightMargin: 10
                    enabled: !tabs.isRefreshing
                    Accessible.name: qsTr("Refresh")
                    contentItem: Item {
                        implicitWidth: 22
                        implicitHeight: 22
                        ToolbarIcon {
                            anchors.centerIn: parent
                            visible: !tabs.isRefreshing
                            name: "arrow.clockwise"
                        }
                        BusySpinner {
                            objectName: "refresh-progress"
                            anchors.centerIn: parent
                            width: 16
                            height: 16
                            visible: tabs.isRefreshing
                            running: visible
                        }
                    }
                    ToolbarHelp {
                        text: qsTr("Refresh (Ctrl+R)")
                    }
                    onClicked: tabs.requestRefresh()
                }
            }

            // The detail column's navigation: the section's screen at the root, and the
            // screens it pushes over it, each with its own bar and way back.
            ScreenStack {
                id: navigation
                objectName: "navigation-stack"
                WindowLayout.toolbarSlot: pushedBarSlot
                // A screen sliding in or out stays in the column: it neither draws over the
                // sidebar nor takes the clicks meant for it.
                clip: true
                // Under the notice of handed-over charges, which would otherwise cover the
                // section's first cards.
                anchors.top: handoffNotice.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                initialItem: Item {
                    objectName: "section-screens"

                    Repeater {
                        model: tabs.sectionScreens
                        // This file's ids, which the tools cannot resolve here: Qt 6.4's Loader
                        // refuses bound components, so the file cannot declare
                        // ComponentBehavior: Bound.
                        // qmllint disable unqualified
                        delegate: Loader {
                            id: kept

                            required property int entry
                            required property string file
                            required property bool takesSheetHost
                            required property bool followsShown
                            required property bool takesPrincipalToolbar
                            required property bool takesBackSwitch
                            required property bool isPlaceholder
                            readonly property bool isShown: main.shownEntry === kept.entry

                            // The shown one answers to the section's name.
                            objectName: isShown ? "section" : "section-" + kept.entry
                            anchors.fill: parent
                            // Hidden, it draws nothing, takes no key and is out of the
                            // accessibility tree; what it shows stays for its return.
                            visible: isShown
                            enabled: isShown
                            // Drawn once whole: it holds the section as it is being made, and a
                            // frame drawn between two slices of the build would show it a piece
                            // at a time.
                            opacity: status === Loader.Loading ? 0 : 1
                            Accessible.role: Accessible.Pane
                            // The section's name, or the name its screen gives the pane it shows.
                            Accessible.name: (kept.item as PlanView)
                                             ? (kept.item as PlanView).panelTitle
                                             : tabs.navigationTitle
                            Accessible.ignored: !isShown
                            // Built in the background between frames; budgets and plan show
                            // their title until their own screens come.
                            asynchronous: true
                            onLoaded: {
                                if (kept.isShown)
                                    main.handKeyboardTo(kept.item as Item)
                            }
                            onIsShownChanged: {
                                if (!kept.isShown)
                                    return
                                main.shownBar = keptBar
                                main.shownPrincipal = keptPrincipal
                                if (kept.status === Loader.Null)
                                    kept.setSource(kept.file,
                                                   main.sectionProperties(kept, keptBar,
                                                                          keptPrincipal))
                                else if (kept.status === Loader.Ready)
                                    main.handKeyboardTo(kept.item as Item)
                            }
                            // The section holding the keyboard as a whole is no control: Tab
                            // goes on into it, and Backtab to what stands before it, rather than
                            // from the window's top.
                            Keys.onTabPressed: event => main.tabOn(event, true)
                            Keys.onBacktabPressed: event => main.tabOn(event, false)

                            // The section's segments, after the window's title: their place
                            // never depends on the items at the right, which change with the
                            // segment.
                            Row {
                                id: keptPrincipal
                                objectName: kept.isShown ? "section-toolbar-principal" : ""
                                parent: detailToolbar
                                visible: kept.isShown && pushedBarSlot.visibleChildren.length === 0
                                anchors.verticalCenter: parent.verticalCenter
                                anchors.left: navigationTitle.visible ? navigationTitle.right
                                                                      : navigationTitle.left
                                anchors.leftMargin: navigationTitle.visible ? 12 : 0
                                spacing: 4
                            }
                            // The section's own toolbar items, which it places here.
                            Row {
                                id: keptBar
                                objectName: kept.isShown ? "section-toolbar" : ""
                                parent: detailToolbar
                                visible: kept.isShown && pushedBarSlot.visibleChildren.length === 0
                                anchors.verticalCenter: parent.verticalCenter
                                anchors.right: refreshButton.left
                                anchors.rightMargin: 4
                                spacing: 4
                            }
                        }
                        // qmllint enable unqualified
                    }
                }
            }

            HandoffNoticeHost {
                id: handoffNotice
                anchors.top: detailToolbar.bottom
                anchors.left: parent.left
                anchors.right: parent.right
            }
        }

        // A click beside a sidebar that stands over the detail puts it away, as a click beside a
        // menu closes the menu.
        MouseArea {
            objectName: "sidebar-dismissal"
            anchors.fill: detailColumn
            z: 1
            visible: SidebarState.sidebarCoversDetail
            onClicked: SidebarState.setCollapsed(true)
        }

        PaneEdge {
            id: inspectorEdge
            visible: inspector.visible
            z: inspector.z
            anchors.top: inspector.top
            anchors.bottom: inspector.bottom
            anchors.right: inspector.left
            covers: SidebarState.inspectorCoversDetail
            detailOnRight: false
        }

        Rectangle {
            id: inspector
            objectName: "inspector"
            visible: TransactionInspector.isOpen
            z: SidebarState.inspectorCoversDetail ? 2 : 0
            // A surface of its own, whatever it stands beside or over.
            clip: true
            // Standing over the detail, it hangs below the window's toolbar, which keeps the
            // section's items and Refresh whole and in reach across the window's width.
            anchors.top: parent.top
            anchors.topMargin: SidebarState.inspectorCoversDetail ? main.toolbarHeight : 0
            anchors.bottom: parent.bottom
            anchors.right: parent.right
            width: 360
            color: Theme.palette.surface
            WindowLayout.isSidePanel: true

            Rectangle {
                visible: SidebarState.inspectorCoversDetail
                width: parent.width
                height: 1
                color: Theme.palette.fieldBorder
            }

            RowLayout {
                id: inspectorToolbar
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.rightMargin: 10
                height: main.toolbarHeight
                spacing: 4

                BarItem {
                    objectName: "change-category-button"
                    visible: TransactionInspector.canChangeCategory
                    readonly property bool speaksForContent: true
                    Accessible.name: qsTr("Change Category")
                    contentItem: RowLayout {
                        spacing: 4
                        ToolbarIcon { name: "tag" }
                        Text {
                            text: qsTr("Change Category")
                            textFormat: Text.PlainText
                            font.pixelSize: 13
                            color: Theme.palette.text
                        }
                    }
                    ToolbarHelp {
                        text: qsTr("Change category")
                    }
                    onClicked: TransactionInspector.requestCategoryChange()
                }
                BarItem {
                    objectName: "close-details-button"
                    Accessible.name: qsTr("Close Details")
                    contentItem: Item {
                        implicitWidth: 22
                        implicitHeight: 22
                        ToolbarIcon {
                            anchors.centerIn: parent
                            name: "sidebar.trailing"
                        }
                    }
                    ToolbarHelp {
                        text: qsTr("Close details")
                    }
                    onClicked: TransactionInspector.close()
                }
            }
            // The detail of the inspected transaction, made afresh for each transaction so that
            // another one never inherits the state of the last. The details of a tag and of a
            // shared-budget purchase come with their own screens; a tag's is below.
            Item {
                anchors.top: inspectorToolbar.bottom
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom

                Repeater {
                    model: TransactionInspector.canChangeCategory
                           ? [TransactionInspector.transactionId] : []
                    // This file's ids, which the tools cannot resolve here: Qt 6.4's Loader
                    // refuses bound components, so the file cannot declare ComponentBehavior:
                    // Bound.
                    // qmllint disable unqualified
                    delegate: TransactionDetailView {
                        objectName: "inspector-transaction-detail"
                        anchors.fill: parent
                        transaction: TransactionInspector.shownTransaction
                        isInspector: true
                        // The QML tools of Qt 6.4 know no qlonglong; the count fits an int.
                        changeCategoryRequests: TransactionInspector.changeCategoryRequests // qmllint disable type
                        sheetHost: main.sheetHost
                    }
                    // qmllint enable unqualified
                }
                // A tag's screen, made afresh for each tag and for each place it is opened from,
                // in the background between frames and shown once whole: made in the pass that
                // opened it, its totals, periods and list held the main thread past a frame.
                Repeater {
                    model: TransactionInspector.content === TransactionInspector.Tag
                           // The QML tools of Qt 6.4 know no std::optional; the screen takes it.
                           ? [{ tag: TransactionInspector.tag, // qmllint disable type
                                surface: TransactionInspector.tagSurface.rawValue }]
                           : []
                    delegate: Loader {
                        id: tagScreen
                        required property var modelData

                        anchors.fill: parent
                        asynchronous: true
                        // Drawn once whole.
                        opacity: status === Loader.Ready ? 1 : 0
                        // This file's ids: see the transaction's detail above.
                        // qmllint disable unqualified
                        sourceComponent: TagDetailView {
                            objectName: "inspector-tag-detail"
                            tag: tagScreen.modelData.tag
                            surface: tagScreen.modelData.surface
                            onCloseRequested: TransactionInspector.close()
                        }
                        // qmllint enable unqualified
                    }
                }
                // Another member's shared-budget purchase, made afresh for each purchase.
                Repeater {
                    model: TransactionInspector.content === TransactionInspector.Purchase
                           // The QML tools of Qt 6.4 know no std::optional; the view takes it.
                           ? [{ purchase: TransactionInspector.purchase }] // qmllint disable type
                           : []
                    delegate: SharedBudgetPurchaseDetailView {
                        required property var modelData

                        objectName: "inspector-purchase-detail"
                        anchors.fill: parent
                        isInspector: true
                        detail: modelData.purchase
                    }
                }
            }
        }
    }

    // Over the sidebar's top while it shows, at the toolbar's leading edge while it is hidden.
    BarItem {
        id: sidebarToggle
        z: 3
        objectName: "sidebar-toggle"
        x: 10
        y: (main.toolbarHeight - height) / 2
        Accessible.name: tabs.sidebarToggleTitle
        contentItem: Item {
            implicitWidth: 22
            implicitHeight: 22
            ToolbarIcon {
                anchors.centerIn: parent
                name: "sidebar.left"
            }
        }
        ToolbarHelp {
            text: tabs.sidebarToggleHelp
        }
        onClicked: tabs.toggleSidebar()
    }
}

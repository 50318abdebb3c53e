import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin
import PelfinControls

// "Pick expenses": the spending that may be claimable for work, page by page, narrowed by the
// search, the transaction filters and Show. Selected rows are marked all at once with a kind of
// work expense, or their pick is cleared. Every rule lives in the screen object; this file lays
// out and binds. Not bound: the filters sheet is handed to the window's sheet host.
Item {
    id: view

    property SheetHost sheetHost: null
    property bool showsKinds: false

    signal closeRequested()
    // Picks were saved.
    signal changed()

    objectName: "tax-pick"

    TaxPickScreen {
        id: screen
        onChanged: view.changed()
    }
    // The reload runs while the screen is the one on show on its stack.
    StackView.onActivated: screen.appear()
    StackView.onDeactivated: screen.disappear()

    RefreshCommand {
        refreshable: screen
    }

    ItemSheet {
        id: filtersSheet
        host: view.sheetHost
        // qmllint disable unqualified
        content: TransactionFiltersSheet {
            extra: showPicker
        }
        // qmllint enable unqualified
        onDismissed: screen.filtersSheetClosed()
    }
    // A model no sheet shows stops at once.
    Connections {
        target: screen
        function onFiltersSheetRequested(model: TransactionFiltersSheetModel) {
            filtersSheet.open({ model: model })
            if (!filtersSheet.sheet)
                screen.filtersSheetClosed()
        }
    }
    Component {
        id: showPicker
        // qmllint disable unqualified
        ColumnLayout {
            spacing: 10
            Text {
                text: qsTr("Show")
                textFormat: Text.PlainText
                font.pixelSize: 11
                font.weight: Font.DemiBold
                font.letterSpacing: 0.6
                font.capitalization: Font.AllUppercase
                color: Theme.palette.secondaryText
                Accessible.role: Accessible.Heading
            }
            GlassSegmentedPicker {
                objectName: "tax-pick-show"
                Layout.fillWidth: true
                selection: screen.filter
                options: screen.showOptions
                label: qsTr("Show")
                onChosen: option => screen.filter = option
            }
        }
        // qmllint enable unqualified
    }

    PushedBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Pick expenses")
        onDismissed: view.closeRequested()
    }

    AppBackground {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: bulkBar.top
        columns: ScreenColumns.Readable

        ColumnLayout {
            id: top
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            spacing: 10

            Rectangle {
                Layout.fillWidth: true
                Layout.topMargin: 12
                implicitHeight: Math.max(30, searchRow.implicitHeight)
                radius: height / 2
                color: Theme.palette.fieldFill
                RowLayout {
                    id: searchRow
                    anchors.fill: parent
                    anchors.leftMargin: 10
                    anchors.rightMargin: 10
                    spacing: 8
                    Symbol {
                        name: "magnifyingglass"
                        color: Theme.palette.secondaryText
                    }
                    TextField {
                        objectName: "tax-pick-search"
                        Layout.fillWidth: true
                        placeholderText: qsTr("Search merchants")
                        placeholderTextColor: Theme.palette.secondaryText
                        text: screen.search
                        font.pixelSize: 13
                        color: Theme.palette.text
                        background: null
                        leftPadding: 0
                        rightPadding: 0
                        inputMethodHints: Qt.ImhNoPredictiveText
                        Accessible.name: qsTr("Search merchants")
                        onTextEdited: screen.search = text
                    }
                }
            }
            AbstractButton {
                id: filterButton
                objectName: "tax-pick-filter"
                Layout.bottomMargin: 4
                implicitHeight: 40
                leftPadding: 14
                rightPadding: 14
                font.pixelSize: 13
                font.weight: Font.DemiBold
                text: screen.isFiltering ? qsTr("Filters on") : qsTr("Filter")
                readonly property bool speaksForContent: true
                Accessible.name: text
                onClicked: screen.openFilters()
                background: Rectangle {
                    radius: height / 2
                    color: Theme.palette.fieldFill
                }
                contentItem: RowLayout {
                    spacing: 6
                    Symbol {
                        name: screen.isFiltering ? "line.3.horizontal.decrease.circle.fill"
                                                 : "line.3.horizontal.decrease.circle"
                        size: 15
                        color: screen.isFiltering ? Theme.palette.brand : Theme.palette.text
                    }
                    Text {
                        text: filterButton.text
                        textFormat: Text.PlainText
                        font: filterButton.font
                        color: screen.isFiltering ? Theme.palette.brand : Theme.palette.text
                    }
                }
            }
            ErrorBanner {
                objectName: "tax-pick-error"
                Layout.fillWidth: true
                visible: screen.showsErrorBanner
                message: screen.error
            }
            Text {
                objectName: "tax-pick-empty"
                Layout.fillWidth: true
                Layout.topMargin: 40
                Layout.bottomMargin: 40
                visible: text.length > 0
                horizontalAlignment: Text.AlignHCenter
                text: screen.emptyText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 12
                color: Theme.palette.secondaryText
            }
        }

        ListView {
            id: list
            objectName: "tax-pick-list"
            anchors.top: top.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: moreIndicator.top
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            clip: true
            spacing: 10
            boundsBehavior: contentHeight > height ? Flickable.DragAndOvershootBounds
                                                   : Flickable.StopAtBounds
            ScrollBar.vertical: OverflowScrollBar {}
            model: screen.rows
            // This file's ids, which the tools cannot resolve in a delegate of a file that is
            // not bound (its filters sheet is handed to the window's sheet host).
            // qmllint disable unqualified
            delegate: TaxPickRowView {
                width: ListView.view.width
                onToggled: rowId => screen.toggle(rowId)
                // Each row as it comes into view; only the last one asks for more.
                Component.onCompleted: screen.rowShown(rowId)
            }
            // qmllint enable unqualified
        }
        Item {
            id: moreIndicator
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: screen.isLoadingMore ? 40 : 0
            BusySpinner {
                objectName: "tax-pick-more"
                anchors.centerIn: parent
                width: 20
                height: 20
                visible: screen.isLoadingMore
                running: visible
            }
        }

        LoadFailure {
            objectName: "tax-pick-failed"
            anchors.fill: parent
            anchors.topMargin: top.height
            visible: screen.showsLoadFailure
            message: screen.error
            onRetried: screen.retry()
        }

        FullScreenLoader {
            objectName: "tax-pick-loader"
            anchors.fill: parent
            anchors.topMargin: top.height
            visible: screen.showsLoader
        }
    }

    Rectangle {
        id: bulkBar
        objectName: "tax-pick-bulk-bar"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: screen.selectedCount > 0 ? bulkRow.implicitHeight + 24 : 0
        visible: screen.selectedCount > 0
        color: Theme.palette.surface
        Rectangle {
            anchors.top: parent.top
            width: parent.width
            height: 1
            color: Theme.palette.fieldBorder
        }
        RowLayout {
            id: bulkRow
            anchors.fill: parent
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            PlainButton {
                objectName: "tax-pick-deselect"
                text: qsTr("Deselect")
                font.weight: Font.DemiBold
                palette.buttonText: Theme.palette.secondaryText
                onClicked: screen.deselect()
            }
            Item {
                Layout.fillWidth: true
            }
            AbstractButton {
                id: markButton
                objectName: "tax-pick-mark"
                enabled: !screen.isSaving
                text: screen.markTitle
                leftPadding: 16
                rightPadding: 16
                topPadding: 10
                bottomPadding: 10
                font.weight: Font.DemiBold
                onClicked: view.showsKinds = true
                background: Rectangle {
                    radius: height / 2
                    color: Theme.palette.brand
                    opacity: markButton.enabled ? 1 : 0.6
                }
                contentItem: Text {
                    text: markButton.text
                    textFormat: Text.PlainText
                    font: markButton.font
                    color: Theme.palette.surface
                }
            }
        }
    }

    // qmllint disable unqualified
    Instantiator {
        id: kindActions
        readonly property var made: {
            const actions = []
            for (let at = 0; at < count; ++at)
                actions.push(objectAt(at))
            return actions
        }
        model: screen.kinds
        delegate: AlertAction {
            required property string key
            required property string label
            objectName: "tax-pick-kind-" + key
            title: label
            role: AlertRoles.Normal
            onTriggered: {
                view.showsKinds = false
                screen.mark(key)
            }
        }
    }
    // qmllint enable unqualified
    readonly property AlertAction clearAction: AlertAction {
        objectName: "tax-pick-clear"
        title: qsTr("Clear pick")
        role: AlertRoles.Destructive
        onTriggered: {
            view.showsKinds = false
            screen.mark("")
        }
    }
    readonly property AlertAction cancelAction: AlertAction {
        objectName: "tax-pick-cancel"
        title: qsTr("Cancel")
        role: AlertRoles.Cancel
        onTriggered: view.showsKinds = false
    }
    Alert {
        objectName: "tax-pick-kinds"
        visible: view.showsKinds
        title: qsTr("Mark as")
        actions: kindActions.made.concat([view.clearAction, view.cancelAction])
    }
}

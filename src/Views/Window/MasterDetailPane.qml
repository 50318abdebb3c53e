pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Pelfin

// A collection beside the detail of one member: the items on the left as rows or as tiles, the
// selected item's detail on the right, built afresh whenever another item is selected. Each row
// and tile is a stop for Tab that Space and Return select, as a click does. The pane owns no
// data; while the stored selection is empty or names a missing item, the first item stands
// selected without the stored selection being touched.
Item {
    id: pane

    // The items, in display order, each with its identifier as `id`.
    property var items: []
    // The caller's stored selection, which the caller writes from `chosen`: were the pane to write
    // it, the caller's binding would go, and a selection the caller moves (to a budget's
    // successor) would no longer reach the pane.
    property var selectedID: undefined
    property bool showsTiles: false
    // Each gets `item` and `isSelected`, and says all it shows as `spokenName`, which a screen
    // reader hears as the row is reached.
    property Component row: null
    // Gets `item`.
    property Component detail: null
    property Component header: null
    property Component footer: null

    // The user picked the item of that identifier.
    signal chosen(var chosenID)

    readonly property var ids: items.map(item => item.id)
    readonly property int selectedIndex: WindowRules.selectedIndex(ids, selectedID)
    readonly property var selectedItem: selectedIndex >= 0 ? items[selectedIndex] : null
    // An inspector over the pane's right part leaves it the rest, where the detail may stand
    // alone.
    readonly property real coveredWidth: WindowLayout.inspectorOverContent
    readonly property real listWidth: WindowRules.listWidth(WindowLayout.inspectorOpen, width,
                                                            coveredWidth)
    readonly property bool showsList: listWidth > 0
    // The place of the row whose row or detail has the keyboard, and whether the keyboard had
    // brought it there (the ring); -1 while the keyboard is elsewhere. When the items are made
    // again (a saved item replaces the one that had it), the keyboard stays at that place; on the
    // selected item, it goes with the selection, which the caller may move to the item's
    // successor wherever that stands.
    property int keyboardRow: -1
    property bool keyboardRing: false
    property bool keyboardOnSelected: false

    // The row of the pane that holds `item`, or of the detail that does: -1 when neither does.
    function rowHolding(item: Item): int {
        let row = -1
        ItemAncestry.nearest(item, at => {
            if (at.paneRow !== undefined)
                row = at.paneRow
            else if (at.isPaneDetail === true)
                row = pane.selectedIndex
            return at === pane || row >= 0
        })
        return row
    }
    function encloses(item: Item): bool {
        return ItemAncestry.encloses(item, pane.parent)
    }
    function keepKeyboardAtItsRow() {
        const focused = pane.Window.activeFocusItem
        if (pane.keyboardRow < 0 || (focused && !pane.encloses(focused)))
            return
        const rows = pane.showsTiles ? tileRepeater : rowRepeater
        const followsSelection = pane.keyboardOnSelected && pane.ids.includes(pane.selectedID)
        const row = rows.itemAt(followsSelection ? pane.selectedIndex
                                                 : Math.min(pane.keyboardRow, rows.count - 1))
        if (row?.tapArea)
            KeyboardFocus.handBack(row.tapArea, pane.keyboardRing)
    }

    Connections {
        target: pane.Window.window
        function onActiveFocusItemChanged() {
            const focused = pane.Window.activeFocusItem
            const row = focused ? pane.rowHolding(focused) : -1
            if (row >= 0) {
                pane.keyboardRow = row
                pane.keyboardRing = focused === KeyboardFocus.item
                pane.keyboardOnSelected = row === pane.selectedIndex
            } else if (!focused || pane.encloses(focused)) {
                // The control that had it is gone with its row: its scopes took the focus back.
                Qt.callLater(pane.keepKeyboardAtItsRow) // qmllint disable type
            } else if (!pane.WindowLayout.isCovered && !WindowRules.standsOver(focused, pane)) {
                // Over the pane (the row's menu, a sheet it opened, its own frame while it
                // comes) the keyboard is lent: it comes back to the row's place when what took
                // it closes.
                pane.keyboardRow = -1
            }
        }
    }
    Connections {
        target: KeyboardFocus
        function onItemChanged() {
            if (KeyboardFocus.item && pane.rowHolding(KeyboardFocus.item) >= 0)
                pane.keyboardRing = true
        }
    }

    component ItemView: Loader {
        required property var entry
        required property int index
        readonly property bool isSelected: index === pane.selectedIndex
        // Where the row stands, for the keyboard that is inside it, and its stop for Tab.
        readonly property int paneRow: index
        property Item tapArea: null
        sourceComponent: pane.row
        onLoaded: {
            item.item = Qt.binding(() => entry)
            item.isSelected = Qt.binding(() => isSelected)
        }
    }

    // A refresh that brings the same items back changes only the rows whose items changed, so
    // the other rows and tiles, and the focus on one, stay as they were.
    KeyedEntryList {
        id: keyedItems
        entries: pane.items
    }

    // The stop for Tab of a row or tile, heard by the name the row gives of itself.
    component ItemTapArea: TapArea {
        required property ItemView view
        name: view.item?.spokenName ?? ""
        Accessible.selectable: true
        Accessible.selected: view.isSelected
        onActivated: {
            pane.chosen(pane.ids[view.index])
            pane.keyboardOnSelected = pane.keyboardRow === view.index
        }
    }

    Item {
        id: left
        objectName: "master-detail-items"
        visible: pane.showsList
        width: pane.listWidth
        height: pane.height

        // A plain column rather than a list view: the list view cannot build a bound header or
        // footer, and a pane holds a few dozen items at most. Only the layout shown builds its
        // items. Rows, tiles, header and footer all stand 16 points in.
        Flickable {
            objectName: "master-detail-list"
            visible: !pane.showsTiles
            anchors.fill: parent
            topMargin: 27
            contentHeight: rowStack.implicitHeight + 16
            clip: true
            ScrollBar.vertical: ScrollBar {}

            Column {
                id: rowStack
                x: 16
                width: parent.width - 32

                Loader { width: parent.width; active: !pane.showsTiles; sourceComponent: pane.header }
                Repeater {
                    id: rowRepeater
                    model: pane.showsTiles ? null : keyedItems.model
                    delegate: ItemView {
                        id: rowView
                        objectName: "master-detail-row-" + index
                        tapArea: rowStop
                        width: rowStack.width
                        // The list's one surface: its rows draw no card of their own, and the
                        // selected one stands on the list's selection highlight.
                        WindowLayout.drawsCardSurface: false
                        Rectangle {
                            objectName: "master-detail-row-highlight"
                            anchors.fill: parent
                            z: -1
                            radius: 10
                            visible: rowView.isSelected
                            color: Qt.rgba(Theme.palette.brand.r, Theme.palette.brand.g,
                                           Theme.palette.brand.b, 0.18)
                        }
                        ItemTapArea {
                            id: rowStop
                            view: rowView
                        }
                    }
                }
                Loader { width: parent.width; active: !pane.showsTiles; sourceComponent: pane.footer }
            }
        }

        Flickable {
            objectName: "master-detail-tiles"
            visible: pane.showsTiles
            anchors.fill: parent
            topMargin: 27
            contentHeight: tileStack.implicitHeight + 16
            clip: true
            ScrollBar.vertical: ScrollBar {}

            Column {
                id: tileStack
                x: 16
                width: parent.width - 32
                spacing: 10

                Loader { width: parent.width; active: pane.showsTiles; sourceComponent: pane.header }
                Grid {
                    id: tiles
                    columns: WindowRules.tileColumnCount(false, width)
                    width: parent.width
                    spacing: WindowRules.tileSpacing(false)
                    Repeater {
                        id: tileRepeater
                        model: pane.showsTiles ? keyedItems.model : null
                        delegate: ItemView {
                            id: tileView
                            objectName: "master-detail-tile-" + index
                            tapArea: tileStop
                            width: WindowRules.tileWidth(false, tiles.width)
                            Rectangle {
                                anchors.fill: parent
                                radius: 16
                                color: "transparent"
                                border.width: 2
                                border.color: Theme.palette.brand
                                opacity: tileView.isSelected ? 0.45 : 0
                            }
                            ItemTapArea {
                                id: tileStop
                                view: tileView
                            }
                        }
                    }
                }
                Loader { width: parent.width; active: pane.showsTiles; sourceComponent: pane.footer }
            }
        }
    }

    Rectangle {
        id: divider
        visible: pane.showsList
        x: left.width
        width: 1
        height: pane.height
        color: Theme.palette.fieldBorder
    }

    // One element per selected item, so that selecting another item builds its detail afresh.
    // The detail looks its item up by the identifier it was made for: `selectedItem` may not
    // have followed the new selection yet when the new detail loads.
    Repeater {
        model: pane.selectedIndex >= 0 ? [pane.ids[pane.selectedIndex]] : []
        delegate: Loader {
            id: detailLoader
            required property var modelData
            objectName: "master-detail-detail"
            readonly property bool isPaneDetail: true
            x: pane.showsList ? divider.x + 1 : 0
            y: 12
            width: pane.width - pane.coveredWidth - x
            height: pane.height - y
            sourceComponent: pane.detail
            WindowLayout.isDetailPane: true
            WindowLayout.listBesideDetail: WindowRules.listBesideDetail(WindowLayout.inspectorOpen,
                                                                        pane.width,
                                                                        pane.coveredWidth)
            onLoaded: item.item = Qt.binding(() => {
                const index = pane.ids.indexOf(detailLoader.modelData)
                return index >= 0 ? pane.items[index] : null
            })
        }
    }
}

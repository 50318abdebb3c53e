pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The header of every content of the transactions screen: the search field, the buttons
// (Filter, Tag these and Share these while a filter is on, Export), the tag chips while the
// user has tags, and the list's last failure.
ColumnLayout {
    id: bar

    required property TransactionsScreen screen

    // Tag these and Share these, each for the filters as they stand.
    signal bulkTagRequested()
    signal bulkLinkRequested()

    component BarButton: Button {
        id: button

        property string symbol
        property bool tinted: false

        font.pixelSize: 12
        font.weight: Font.DemiBold
        implicitHeight: 32
        leftPadding: 12
        rightPadding: 12
        background: Rectangle {
            radius: height / 2
            color: button.tinted ? Qt.rgba(Theme.palette.text.r, Theme.palette.text.g,
                                           Theme.palette.text.b, 0.22)
                                 : button.hovered ? Theme.palette.fieldFill : "transparent"
            border.color: Theme.palette.fieldBorder

            FocusRing {
                shown: button.visualFocus
                cornerRadius: parent.radius
            }
        }
        contentItem: Row {
            spacing: 5
            Symbol {
                anchors.verticalCenter: parent.verticalCenter
                name: button.symbol
                size: 13
                color: Theme.palette.text
            }
            Text {
                anchors.verticalCenter: parent.verticalCenter
                text: button.text
                textFormat: Text.PlainText
                font: button.font
                color: Theme.palette.text
            }
        }
    }

    objectName: "transactions-filter-bar"
    spacing: 0

    Rectangle {
        objectName: "search-row"
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        Layout.topMargin: 8
        Layout.bottomMargin: 8
        implicitHeight: Math.max(30, searchRow.implicitHeight)
        radius: height / 2
        color: Theme.palette.fieldFill

        FocusRing {
            shown: searchField.activeFocus && FieldRules.isKeyboardFocus(searchField.focusReason)
            cornerRadius: parent.radius
        }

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
                id: searchField
                objectName: "transactions-search"
                Layout.fillWidth: true
                placeholderText: qsTr("Search merchants and people")
                placeholderTextColor: Theme.palette.secondaryText
                text: bar.screen.search
                font.pixelSize: 13
                color: Theme.palette.text
                background: null
                leftPadding: 0
                rightPadding: 0
                inputMethodHints: Qt.ImhNoPredictiveText
                Accessible.name: qsTr("Search merchants and people")
                onTextEdited: bar.screen.search = text
            }
            AbstractButton {
                id: clearSearch
                objectName: "clear-search"
                visible: bar.screen.search.length > 0
                Accessible.name: qsTr("Clear search")
                onClicked: bar.screen.clearSearch()
                contentItem: Symbol {
                    name: "xmark.circle.fill"
                    color: Theme.palette.secondaryText
                }
                background: Item {
                    FocusRing {
                        shown: clearSearch.visualFocus
                        cornerRadius: width / 2
                        outset: 1
                    }
                }
            }
        }
    }

    FlowLayout {
        objectName: "transactions-actions"
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        Layout.topMargin: 8
        Layout.bottomMargin: 8
        spacing: 10

        BarButton {
            objectName: "filter-button"
            text: bar.screen.filtersActive ? qsTr("Filters on") : qsTr("Filter")
            symbol: bar.screen.filtersActive ? "line.3.horizontal.decrease.circle.fill"
                                             : "line.3.horizontal.decrease.circle"
            tinted: bar.screen.filtersActive
            onClicked: bar.screen.openFilters()
        }
        BarButton {
            objectName: "tag-these"
            visible: bar.screen.filtersActive
            text: qsTr("Tag these")
            symbol: "tag"
            onClicked: bar.bulkTagRequested()
        }
        BarButton {
            objectName: "share-these"
            visible: bar.screen.filtersActive
            text: qsTr("Share these")
            symbol: "person.2"
            Accessible.name: qsTr("Add these to a shared budget")
            onClicked: bar.bulkLinkRequested()
        }
        BarButton {
            objectName: "export-button"
            visible: !bar.screen.isExporting
            enabled: bar.screen.canExport
            text: qsTr("Export")
            symbol: "square.and.arrow.up"
            onClicked: bar.screen.exportTransactions()
        }
        BusySpinner {
            objectName: "export-progress"
            visible: bar.screen.isExporting
            running: visible
            implicitWidth: 32
            implicitHeight: 40
            padding: 6
        }
    }

    TagChipsRow {
        visible: bar.screen.tagChips.count > 0
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        Layout.bottomMargin: 8
        tags: bar.screen.tagChips
        onTagSelected: id => bar.screen.selectTagChip(id)
    }

    ErrorBanner {
        objectName: "transactions-error"
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        Layout.topMargin: 8
        Layout.bottomMargin: 8
        message: bar.screen.error
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// A single choice among spending categories, drawn as one raised card with a row per category:
// its coloured symbol, its name in the catalogue's language and a check mark on the chosen row.
// A controlled component: a click reports the row's category (`picked`) and the check mark
// follows `selection`, which the caller owns. Up and Down move the keyboard from row to row, Home
// and End to the first and last, and Return or Space picks the row it is on.
RaisedCard {
    id: picker

    // The raw values of the categories to list, in order; null lists the catalogue's budget
    // categories in catalogue order.
    property alias offered: categories.offered
    // The raw value of the chosen category; empty when none is chosen.
    property string selection

    signal picked(string category)

    // Puts the keyboard on the row at `index`, as Tab would, so that its ring shows.
    function focusRow(index: int) {
        const entry = entries.itemAt(Math.max(0, Math.min(index, entries.count - 1)))
        entry?.row.forceActiveFocus(Qt.TabFocusReason)
    }
    // Puts the keyboard on the chosen row, or on the first where none is chosen.
    function focusSelection() {
        const index = chosenIndex()
        focusRow(index >= 0 ? index : 0)
    }
    // The chosen row, null where none is chosen.
    function chosenRow(): Item {
        return entries.itemAt(chosenIndex())?.row ?? null
    }
    function chosenIndex(): int {
        for (let index = 0; index < entries.count; ++index) {
            if (entries.itemAt(index)?.isChosen)
                return index
        }
        return -1
    }

    objectName: "category-picker"
    cornerRadius: 16
    implicitWidth: 320

    CategoryPickerModel {
        id: categories
    }

    ColumnLayout {
        width: picker.width
        spacing: 0

        Repeater {
            id: entries

            model: categories.rows

            delegate: ColumnLayout {
                id: entry

                required property int index
                required property string category
                required property string name
                required property string symbolName
                required property color categoryColor
                required property string identifier
                required property bool hasDivider
                readonly property bool isChosen: category === picker.selection
                readonly property alias row: row

                spacing: 0
                Layout.fillWidth: true

                AbstractButton {
                    id: row

                    objectName: entry.identifier
                    Layout.fillWidth: true
                    implicitHeight: Math.max(48, contentItem.implicitHeight + topPadding
                                             + bottomPadding)
                    leftPadding: 16
                    rightPadding: 16
                    topPadding: 10
                    bottomPadding: 10
                    Accessible.role: Accessible.Button
                    Accessible.name: entry.name
                    Accessible.selectable: true
                    Accessible.selected: entry.isChosen
                    Keys.onUpPressed: picker.focusRow(entry.index - 1)
                    Keys.onDownPressed: picker.focusRow(entry.index + 1)
                    Keys.onPressed: event => {
                        if (event.key === Qt.Key_Home || event.key === Qt.Key_End) {
                            picker.focusRow(event.key === Qt.Key_Home ? 0 : entries.count - 1)
                            event.accepted = true
                        }
                    }

                    contentItem: RowLayout {
                        spacing: 14

                        Rectangle {
                            implicitWidth: 32
                            implicitHeight: 32
                            radius: 16
                            color: Qt.rgba(entry.categoryColor.r, entry.categoryColor.g,
                                           entry.categoryColor.b, 0.14)
                            Accessible.ignored: true

                            Symbol {
                                anchors.centerIn: parent
                                name: entry.symbolName
                                size: 15
                                font.weight: Font.DemiBold
                                color: entry.categoryColor
                            }
                        }
                        Text {
                            objectName: entry.identifier + "-name"
                            text: entry.name
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: 13
                            font.weight: Font.Medium
                            color: Theme.palette.text
                            Layout.fillWidth: true
                            Layout.minimumWidth: 0
                            Accessible.ignored: true
                        }
                        Symbol {
                            objectName: entry.identifier + "-check"
                            visible: entry.isChosen
                            name: "checkmark"
                            size: 14
                            font.weight: Font.Bold
                            color: Theme.palette.brand
                            Layout.leftMargin: 8
                        }
                    }

                    // Inside the row: the card clips at its rounded edges.
                    FocusRing {
                        shown: row.visualFocus
                        cornerRadius: 8
                        outset: -2
                    }

                    onClicked: picker.picked(entry.category)
                }

                Rectangle {
                    objectName: entry.identifier + "-divider"
                    visible: entry.hasDivider
                    // Starts under the name, not under the symbol.
                    Layout.leftMargin: 60
                    Layout.fillWidth: true
                    implicitHeight: 1
                    color: Theme.palette.fieldBorder
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pelfin

// The suggestions under a pane's list or its empty card: a titled grid of tiles, or rows under a
// section header, inset from both sides by `inset`. Nothing at all while there is no suggestion.
// The delegates come from the caller and each make one tile or row of `model`; a row takes the
// width of its parent.
ColumnLayout {
    id: section

    property string title
    property bool showsTiles: false
    property real inset: 0
    // A list of entries or a list model.
    property var model: []
    property int count: 0
    property Component tile: null
    property Component row: null

    visible: count > 0
    spacing: 12

    SuggestionTiles {
        Layout.fillWidth: true
        visible: section.showsTiles
        title: section.title

        Repeater {
            model: section.showsTiles ? section.model : []
            delegate: section.tile
        }
    }
    SectionHeader {
        Layout.fillWidth: true
        Layout.topMargin: 8
        Layout.leftMargin: section.inset
        Layout.rightMargin: section.inset
        visible: !section.showsTiles
        title: section.title
    }
    Column {
        Layout.fillWidth: true
        Layout.leftMargin: section.inset
        Layout.rightMargin: section.inset
        visible: !section.showsTiles
        spacing: 12

        Repeater {
            model: section.showsTiles ? [] : section.model
            delegate: section.row
        }
    }
}

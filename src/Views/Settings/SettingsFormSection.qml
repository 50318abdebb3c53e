import QtQuick
import QtQuick.Layouts
import Pelfin

// A group of a settings form: an optional header, then its rows on a card. Every section of the
// settings window looks alike, whichever feature fills it.
ColumnLayout {
    id: section

    property string title
    default property alias rows: column.data

    Layout.fillWidth: true
    spacing: 6

    SectionLabel {
        Layout.leftMargin: 10
        visible: section.title.length > 0
        text: section.title
    }
    Rectangle {
        Layout.fillWidth: true
        implicitHeight: column.implicitHeight + 12
        radius: 8
        color: Theme.palette.fieldFill
        border.width: 1
        border.color: Theme.palette.fieldBorder

        ColumnLayout {
            id: column
            x: 12
            y: 6
            width: parent.width - 24
            spacing: 0
        }
    }
}

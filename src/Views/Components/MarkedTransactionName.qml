import QtQuick
import QtQuick.Layouts
import Pelfin

// A transaction's name with the shared-budget mark after it when the transaction belongs to a
// shared budget, and the name alone otherwise. Style the name like any text (font, colour, line
// limit): the mark keeps its own small size and secondary colour. The name is plain text with
// the mark as an item of its own beside it, so a marked row is as tall as a plain one: a layout
// keeps a rich text at the height it wrapped to before the layout gave it its width.
RowLayout {
    id: label

    // The name to show, looked up by the caller, and the transaction it names.
    property string name
    property var transaction: null
    readonly property alias text: nameText.text
    property alias font: nameText.font
    property alias color: nameText.color
    property alias wrapMode: nameText.wrapMode
    property alias maximumLineCount: nameText.maximumLineCount
    property alias elide: nameText.elide

    spacing: 3
    Accessible.role: Accessible.StaticText
    Accessible.name: marking.accessibleName

    Text {
        id: nameText

        objectName: "transaction-name-text"
        // Shrinks, eliding, when the name and the mark do not fit; never grows past the name, so
        // the mark follows its last letter.
        Layout.fillWidth: true
        Layout.maximumWidth: implicitWidth
        Layout.alignment: Qt.AlignBaseline
        text: label.name
        textFormat: Text.PlainText
        color: Theme.palette.text
        Accessible.ignored: true
    }
    SharedBudgetMark {
        objectName: "shared-budget-mark"
        Layout.alignment: Qt.AlignBaseline
        transaction: label.transaction
        // Heard as part of the name.
        Accessible.ignored: true
    }
    SharedBudgetMarking {
        id: marking
        name: label.name
        transaction: label.transaction
    }
}

import QtQuick
import QtQuick as Quick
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
    readonly property alias lineCount: nameText.lineCount
    // The name as a screen reader says it: with the mark's description after it when marked. A
    // row that says its texts as one label says the name as this.
    readonly property alias spokenName: marking.accessibleName

    spacing: 3
    Accessible.role: Accessible.StaticText
    Accessible.name: label.spokenName
    // Heard as a text is: once, by the row around it when that row says what it shows.
    Accessible.ignored: SpokenText.isSpokenFor(label, parent)

    // Heard as the label's name, so Qt Quick's own text, out of what a screen reader walks.
    Quick.Text {
        id: nameText

        objectName: "transaction-name-text"
        // As wide as the name, so the mark follows its last letter; narrower when the name and
        // the mark do not fit. A text's implicit width is the width of its one unwrapped line,
        // whatever width the layout gives it, in the whole pixels a layout gives.
        Layout.fillWidth: true
        Layout.maximumWidth: Math.ceil(nameText.implicitWidth)
        Layout.alignment: Qt.AlignBaseline
        text: label.name
        textFormat: Text.PlainText
        color: Theme.palette.text
    }
    SharedBudgetMark {
        objectName: "shared-budget-mark"
        Layout.alignment: Qt.AlignBaseline
        transaction: label.transaction
        // Heard as part of the name.
        Accessible.ignored: true
    }
    // Takes the width the caller gives beyond the name and the mark, which stay at the start.
    Item {
        Layout.fillWidth: true
    }
    SharedBudgetMarking {
        id: marking
        name: label.name
        transaction: label.transaction
    }
}

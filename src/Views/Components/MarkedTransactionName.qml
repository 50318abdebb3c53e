import QtQuick
import Pelfin

// A transaction's name with the shared-budget mark after it when the transaction belongs to a
// shared budget, and the name alone otherwise. Style it like any text (font, colour, line
// limit): the mark keeps its own small size and secondary colour.
Text {
    id: label

    // The name to show, looked up by the caller, and the transaction it names.
    property string name
    property var transaction: null

    text: marking.isMarked ? marking.markedName : name
    textFormat: marking.isMarked ? Text.RichText : Text.PlainText
    color: Theme.palette.text
    Accessible.role: Accessible.StaticText
    Accessible.name: marking.accessibleName

    SharedBudgetMarking {
        id: marking
        name: label.name
        transaction: label.transaction
    }
}

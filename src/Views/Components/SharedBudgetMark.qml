import QtQuick
import Pelfin

// The shared-budget mark on its own, for places that lay the name out themselves. Shows
// nothing and takes no place in a layout when the transaction is in no shared budget.
Symbol {
    id: mark

    property var transaction: null
    // Whether it shows: as the transaction says, or as a caller that knows it without the
    // transaction sets it in place of one.
    property bool isMarked: marking.isMarked

    visible: mark.isMarked
    name: "person.2.fill"
    // No glyph to lay out while unmarked: a list makes a screenful of rows at once.
    text: mark.isMarked ? Symbols.glyph(mark.name) : ""
    size: 10
    color: Theme.palette.secondaryText
    Accessible.ignored: !visible
    Accessible.role: Accessible.Graphic
    Accessible.name: marking.markDescription

    SharedBudgetMarking {
        id: marking
        transaction: mark.transaction
    }
}

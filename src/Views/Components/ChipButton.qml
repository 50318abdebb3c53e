pragma ComponentBehavior: Bound

import QtQuick
import Pelfin

// A chip of a row of choices (a month, a tag): a capsule with a hairline edge around its text and
// an optional symbol before it, filled while `isChosen` (the chip the row stands on) and faintly
// under the pointer, and heard as a radio button of its row that says whether it is the one. The
// focus ring stays inside the capsule, as the rows of chips clip at their ends. The owner decides
// which is chosen; a click only asks.
RadioChoice {
    id: chip

    // The symbol before the text; none when empty.
    property string symbol

    topPadding: 6
    bottomPadding: 6
    leftPadding: 8
    rightPadding: 8
    font.pixelSize: 12
    font.weight: Font.DemiBold
    Accessible.name: text

    background: Rectangle {
        radius: height / 2
        color: chip.isChosen ? Qt.alpha(Theme.palette.text, 0.22)
                            : chip.hovered ? Theme.palette.fieldFill : "transparent"
        border.color: Theme.palette.fieldBorder

        FocusRing {
            shown: chip.visualFocus
            cornerRadius: parent.radius
            outset: 0
        }
    }
    contentItem: ChipLabel {}

    component ChipLabel: Row {
        spacing: 4

        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            visible: chip.symbol.length > 0
            name: chip.symbol
            size: chip.font.pixelSize
            color: Theme.palette.text
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: chip.text
            textFormat: Text.PlainText
            maximumLineCount: 1
            font: chip.font
            color: Theme.palette.text
            Accessible.ignored: true
        }
    }
}

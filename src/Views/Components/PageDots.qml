pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Pelfin

// The row of page indicators under paged content. Each dot is a button to its page, read out by
// its page number. A controlled component: a press reports the dot's index (`picked`), also for
// the current page, and the dot drawn as current follows `selection`, which the caller owns.
// While a dot has the keyboard, the keyboard follows the selection to the current page's dot
// (the arrows turning the pages), ring and all, so that a screen reader names the page reached,
// and says what it holds (`currentDescription`).
Item {
    id: dots

    // Not negative; zero draws nothing.
    property int count: 3
    // The current page, from 0; any other value marks no dot as current.
    property int selection: 0
    property real dotSize: 8
    // Between neighbouring dots.
    property real spacing: 8
    property color inactiveColor: Theme.palette.fieldBorder
    // What the current page is about (its heading), which a screen reader hears with its dot.
    property string currentDescription
    // The keyboard was asked for before the dots were made: the current one takes it as it comes.
    property bool wantsKeyboard: false

    // Gives the keyboard to the current page's dot, without the ring, as a screen comes.
    function takeKeyboard() {
        const dot = dotRepeater.itemAt(dots.selection)
        dots.wantsKeyboard = dot === null
        dot?.forceActiveFocus(Qt.OtherFocusReason)
    }

    signal picked(int index)

    objectName: "page-dots"

    onSelectionChanged: {
        for (let index = 0; index < dotRepeater.count; ++index) {
            const focused = dotRepeater.itemAt(index) as AbstractButton
            if (focused?.activeFocus) {
                dotRepeater.itemAt(dots.selection)?.forceActiveFocus(
                        focused.visualFocus ? Qt.TabFocusReason : Qt.OtherFocusReason)
                return
            }
        }
    }
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 0

        Repeater {
            id: dotRepeater

            model: Math.max(0, dots.count)

            delegate: AbstractButton {
                id: dot

                required property int index
                readonly property bool isCurrent: index === dots.selection

                objectName: "page-dot-" + index
                width: dots.dotSize + dots.spacing
                // A small dot still takes a click of a usable height.
                height: Math.max(20, dots.dotSize + dots.spacing)
                padding: 0
                Accessible.role: Accessible.Button
                Accessible.name: qsTr("Page %1 of %2").arg(index + 1).arg(dots.count)
                Accessible.selectable: true
                Accessible.selected: isCurrent
                Accessible.description: isCurrent ? dots.currentDescription : ""

                contentItem: Item {
                    FocusRing {
                        shown: dot.visualFocus
                        cornerRadius: Math.min(width, height) / 2
                        outset: 0
                    }
                    Rectangle {
                        objectName: "page-dot-" + dot.index + "-circle"
                        anchors.centerIn: parent
                        width: dots.dotSize
                        height: dots.dotSize
                        radius: width / 2
                        color: dot.isCurrent ? Theme.palette.brand : dots.inactiveColor
                    }
                }

                onClicked: dots.picked(index)
            }
            onItemAdded: (index, dot) => {
                if (dots.wantsKeyboard && index === dots.selection) {
                    dots.wantsKeyboard = false
                    dot.forceActiveFocus(Qt.OtherFocusReason)
                }
            }
        }
    }
}

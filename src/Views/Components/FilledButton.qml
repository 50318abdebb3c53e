pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Pelfin

// A button drawn in one colour of the palette: the text (and an optional symbol before it) on a
// fill of `tint`, or, when not `prominent`, in the tint on a faint wash of it. A capsule unless
// the caller gives a corner radius. It dims while pressed or disabled and shows the kit's focus
// ring; while `busy` a spinner stands where its label was, and the button keeps its width.
Button {
    id: button

    property color tint: Theme.palette.brand
    // The text's colour on the fill; a button that is not prominent writes in its tint.
    property color labelColor: "white"
    property bool prominent: true
    property real cornerRadius: height / 2
    // The symbol before the text; none when empty.
    property string symbol
    property bool busy: false
    // The spinner's objectName: the button's own followed by "-spinner" unless the caller names it.
    property string spinnerName: objectName.length > 0 ? objectName + "-spinner" : ""

    readonly property color inkColor: prominent ? labelColor : tint

    leftPadding: 16
    rightPadding: 16
    topPadding: 8
    bottomPadding: 8
    font.pixelSize: 13
    font.weight: Font.DemiBold
    Accessible.name: text
    Accessible.description: busy ? qsTr("In progress") : ""

    background: Item {
        Rectangle {
            anchors.fill: parent
            radius: button.cornerRadius
            antialiasing: true
            color: button.prominent ? button.tint
                                    : Qt.alpha(button.tint, button.down ? 0.22 : 0.14)
            // Busy, the fill stays nearer its colour than a plain disabled one: the work was asked
            // for and is on its way.
            opacity: !button.prominent ? 1 : button.busy ? 0.6 : !button.enabled ? 0.45
                                                                 : button.down ? 0.8 : 1
        }
        FocusRing {
            shown: button.visualFocus
            cornerRadius: button.cornerRadius
        }
    }
    contentItem: ButtonLabel {}

    // The symbol and the text, centred, and the spinner in their place while busy; the text
    // elides when the button is narrower.
    component ButtonLabel: Item {
        id: label

        readonly property real symbolWidth: glyph.visible ? glyph.implicitWidth + row.spacing : 0

        // From the implicit sizes only, so the button's size never depends on its elision.
        implicitWidth: symbolWidth + title.implicitWidth
        implicitHeight: Math.max(glyph.implicitHeight, title.implicitHeight)

        Row {
            id: row

            anchors.centerIn: parent
            spacing: 6
            // Kept in place while busy, so the button does not change width under the spinner.
            opacity: button.busy ? 0 : button.enabled ? 1 : button.prominent ? 0.8 : 0.45

            Symbol {
                id: glyph

                visible: button.symbol.length > 0
                anchors.verticalCenter: parent.verticalCenter
                name: button.symbol
                size: button.font.pixelSize + 2
                color: button.inkColor
            }
            Text {
                id: title

                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, label.width - label.symbolWidth)
                text: button.text
                textFormat: Text.PlainText
                font: button.font
                color: button.inkColor
                elide: Text.ElideRight
                Accessible.ignored: true
            }
        }
        BusySpinner {
            objectName: button.spinnerName
            anchors.centerIn: parent
            width: button.font.pixelSize + 5
            height: width
            visible: button.busy
            running: button.busy
            color: button.inkColor
            Accessible.ignored: true
        }
    }
}

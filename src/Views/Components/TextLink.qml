import QtQuick
import QtQuick.Controls
import Pelfin

// A button drawn as a small coloured text link, for secondary actions such as resending a code.
// A click up to 10 points above or below the text, or 8 beside it, still lands, while in its
// layout the link takes the room of its text alone. Pressing dims it.
AbstractButton {
    id: link

    property color color: Theme.palette.brand

    padding: 0
    font.pixelSize: 12
    font.weight: Font.Medium
    Accessible.name: text
    containmentMask: ExpandedHitArea {
        item: link
        horizontalMargin: 8
        verticalMargin: 10
    }

    FocusRing {
        shown: link.visualFocus
        cornerRadius: 4
    }

    contentItem: Text {
        text: link.text
        textFormat: Text.PlainText
        font: link.font
        color: link.color
        opacity: link.pressed ? 0.6 : 1

        Behavior on opacity {
            NumberAnimation {
                duration: 100
                easing.type: Easing.OutQuad
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// How a pushed screen returns to the one below it: a chevron and an optional title in the
// brand colour. A click runs the caller's step first (`beforeDismiss`), then asks the screen
// to go back (`dismissed`); the screen's host decides what going back means.
Button {
    id: button

    // Shown after the chevron, and read as the button's name; looked up by the caller.
    property string title
    // Runs before the dismissal, once per activation.
    property var beforeDismiss: null

    signal dismissed()

    objectName: "back-button"
    flat: true
    // As wide as the chevron and title need: the style's minimum width would push the screen's
    // title away.
    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    leftInset: 0
    rightInset: 0
    leftPadding: 16
    rightPadding: 8
    Accessible.name: title.length > 0 ? title : qsTr("Back")

    // No box of the style's own, pressed or not: pressing dims the chevron and title, and the
    // ring hugs them rather than the padding.
    background: null
    contentItem: RowLayout {
        spacing: 4
        opacity: button.down ? 0.6 : 1

        Symbol {
            name: "chevron.left"
            size: 16
            font.weight: Font.DemiBold
            color: Theme.palette.brand
        }
        Text {
            visible: button.title.length > 0
            text: button.title
            textFormat: Text.PlainText
            font: button.font
            color: Theme.palette.brand
            Accessible.ignored: true
        }
    }

    FocusRing {
        anchors.fill: button.contentItem
        shown: button.visualFocus
        cornerRadius: 4
        outset: 6
    }

    onClicked: {
        // The caller's function: a QML property cannot declare a function type, so the tools
        // cannot check the call.
        if (beforeDismiss)
            beforeDismiss() // qmllint disable type
        dismissed()
    }

    // The keys go back too while the screen is the one shown and nothing stands over it: a
    // sheet of the window, an alert or a menu on the overlay takes Escape for itself.
    Shortcut {
        sequences: ["Escape", "Alt+Left", "Ctrl+["]
        enabled: button.visible && button.enabled
                 && (button.Overlay.overlay?.visibleChildren.length ?? 0) === 0
                 && WindowRules.takesBackKeys(true, true, button.WindowLayout.sheetDepth,
                                              button.WindowLayout.presentedSheets?.depth ?? 0)
        onActivated: button.clicked()
    }
}

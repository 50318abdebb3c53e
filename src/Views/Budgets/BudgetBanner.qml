import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// A short-lived banner laid over the foot of the plan screen after a budget event, as a desktop's
// toasts are, so that it hides neither the list's first row nor the open budget's title: a symbol
// in the accent, a title and a line under it, and a close button. It asks to go through `dismiss` when the close
// button is pressed or 4 seconds after it was made, whichever comes first, and only once; its
// container removes it. The time belongs to this banner: a banner removed early, or shown again
// as a new one, is never closed by an earlier banner's time.
Item {
    id: banner

    property string symbol
    property color accent
    property string title
    property string subtitle
    property alias displayTime: dismissal.displayTime

    signal dismiss()

    implicitWidth: card.implicitWidth + 32
    implicitHeight: card.implicitHeight + 40

    ConfettiDismissal {
        id: dismissal

        displayTime: 4000
        onDismissed: banner.dismiss()
    }

    Announcer {
        objectName: banner.objectName + "-announcement"
        text: banner.title + " " + banner.subtitle
    }
    RoundedShadow {
        x: card.x
        y: card.y + 4
        width: card.width
        height: card.height
        radius: 16
        blurRadius: 12
        color: Qt.rgba(0, 0, 0, 0.15)
    }
    // Floats over the screen, so it hides what it stands on rather than letting it through.
    PopupSurface {
        id: card

        objectName: banner.objectName + "-card"
        // A toast's width, not the screen's: wide enough for its texts on one line or two.
        width: Math.min(banner.width - 32, 440)
        x: (banner.width - width) / 2
        y: 16
        implicitWidth: row.implicitWidth + 40
        implicitHeight: row.implicitHeight + 28
        height: implicitHeight
        radius: 16

        RowLayout {
            id: row

            x: 20
            y: 14
            width: card.width - 40
            spacing: 12

            Symbol {
                name: banner.symbol
                size: 22
                color: banner.accent
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 1

                Text {
                    objectName: "budget-banner-title"
                    Layout.fillWidth: true
                    text: banner.title
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 13
                    font.weight: Font.Bold
                    color: Theme.palette.text
                }
                Text {
                    objectName: "budget-banner-subtitle"
                    Layout.fillWidth: true
                    text: banner.subtitle
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 10
                    color: Theme.palette.secondaryText
                }
            }
            AbstractButton {
                id: close

                objectName: "budget-banner-close"
                padding: 6
                Accessible.name: qsTr("Close")
                contentItem: Symbol {
                    name: "xmark"
                    size: 12
                    font.weight: Font.DemiBold
                    color: Theme.palette.secondaryText
                }
                background: Item {
                    FocusRing {
                        shown: close.visualFocus
                        cornerRadius: height / 2
                    }
                }
                onClicked: dismissal.dismiss()

                GlassSurface {
                    shape: "circle"
                    fallback: Theme.palette.fieldBorder
                }
            }
        }
    }
}

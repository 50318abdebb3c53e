import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The message strip a screen puts above or inside its content: a failure, a success, work in
// progress or a neutral notice, in the tone's symbol and tint. It stays while its caller keeps
// it, with no timer of its own (BannerPresenter is for notices that go away by themselves), and
// a banner without a message is not shown. The message is shown as given, and a screen reader is
// told it once as it comes.
Item {
    id: banner

    property string message
    property int tone: BannerTone.Info
    // Run when the user dismisses the banner; without it, no dismiss button is offered.
    property var dismissAction: null
    // Draws the surface colour under the tint, for a banner laid over other content.
    property bool isOpaque: false
    readonly property bool hasMessage: message.length > 0
    readonly property color tint: BannerTone.tint(Theme.palette, tone)

    visible: hasMessage
    implicitWidth: row.implicitWidth + 2 * 14
    implicitHeight: row.implicitHeight + 2 * 12

    // Tells a screen reader the message again, as a new result in the same words.
    function tellAgain() {
        announcement.say(banner.message)
    }

    Announcer {
        id: announcement

        objectName: "banner-announcement"
        text: banner.message
    }
    Rectangle {
        anchors.fill: parent
        radius: 10
        antialiasing: true
        color: banner.isOpaque ? Theme.palette.surface : "transparent"
    }
    Rectangle {
        objectName: "banner-surface"
        anchors.fill: parent
        radius: 10
        antialiasing: true
        color: Qt.rgba(banner.tint.r, banner.tint.g, banner.tint.b, banner.tint.a * 0.08)
        border.width: 1
        border.color: Qt.rgba(banner.tint.r, banner.tint.g, banner.tint.b, banner.tint.a * 0.2)
    }
    RowLayout {
        id: row

        anchors.fill: parent
        anchors.leftMargin: 14
        anchors.rightMargin: 14
        anchors.topMargin: 12
        anchors.bottomMargin: 12
        spacing: 8

        Symbol {
            objectName: "banner-symbol"
            name: BannerTone.symbolName(banner.tone)
            size: 14
            color: banner.tint
        }
        Text {
            objectName: "banner-message"
            Layout.fillWidth: true
            text: banner.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 11
            color: banner.tint
        }
        AbstractButton {
            id: dismiss

            objectName: "banner-dismiss"
            visible: banner.dismissAction !== null
            padding: 8
            Accessible.name: qsTr("Dismiss")

            FocusRing {
                shown: dismiss.visualFocus
                cornerRadius: 6
                outset: -2
            }
            contentItem: Symbol {
                name: "xmark"
                size: 12
                font.weight: Font.DemiBold
                color: banner.tint
            }
            // The caller's function: a QML property cannot declare a function type, so the tools
            // cannot check the call.
            onClicked: banner.dismissAction() // qmllint disable type
        }
    }
}

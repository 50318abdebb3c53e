import QtQuick
import QtQuick.Layouts
import Pelfin

// The banner of a streak milestone, floating below the top edge of what it lies over. It asks to
// be dismissed by its button, or by itself four seconds after it was shown; each milestone is a
// notice of its own whose time starts with it, so it can never dismiss a later milestone. Its
// title is the notice, worded again when the language changes.
Item {
    id: banner

    property int days

    signal dismissed()

    objectName: "streak-milestone-banner"
    implicitHeight: card.implicitHeight + 56
    implicitWidth: card.implicitWidth + 32

    onDaysChanged: banner.announce()
    Component.onCompleted: banner.announce()

    function announce() {
        const days = banner.days
        notice.show(() => qsTr("%1-Day Streak!").arg(days), BannerTone.Success)
    }

    BannerPresenter {
        id: notice

        autoDismissInterval: 4000
        onBannerChanged: {
            if (!notice.isShown)
                banner.dismissed()
        }
    }

    Announcer {
        objectName: "streak-milestone-announcement"
        text: notice.isShown ? notice.message + " " + qsTr("You're on fire. Keep it going.") : ""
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
    Rectangle {
        id: card

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 56
        implicitWidth: row.implicitWidth + 40
        implicitHeight: row.implicitHeight + 28
        radius: 16
        // The card's fill over the window's own colour: the banner floats over content.
        color: Qt.tint(Theme.palette.surface, Theme.palette.fieldFill)

        RowLayout {
            id: row

            anchors.fill: parent
            anchors.leftMargin: 20
            anchors.rightMargin: 20
            anchors.topMargin: 14
            anchors.bottomMargin: 14
            spacing: 12

            Symbol {
                Layout.preferredWidth: 24
                horizontalAlignment: Text.AlignHCenter
                name: "flame.fill"
                size: 22
                color: Theme.palette.warning
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 1
                Text {
                    id: title
                    objectName: "streak-milestone-title"
                    text: notice.message
                    textFormat: Text.PlainText
                    font.pixelSize: 13
                    font.weight: Font.Bold
                    color: Theme.palette.text
                }
                Text {
                    text: qsTr("You're on fire. Keep it going.")
                    textFormat: Text.PlainText
                    font.pixelSize: 10
                    color: Theme.palette.secondaryText
                }
            }
            DismissButton {
                objectName: "streak-milestone-dismiss"
                onClicked: banner.dismissed()
            }
        }
    }
}

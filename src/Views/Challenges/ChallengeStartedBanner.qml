import QtQuick
import QtQuick.Layouts
import Pelfin

// Confirms a challenge just started, floating below the top edge of what it lies over. It asks
// to be dismissed by its button, or by itself three seconds after it was shown. Each challenge
// named is a notice of its own whose timer starts with it, so a challenge joined while the banner
// stands gets its full three seconds.
Item {
    id: banner

    property string challengeName

    signal dismissed()

    objectName: "challenge-started-banner"
    implicitHeight: card.implicitHeight + 56
    implicitWidth: card.implicitWidth + 32

    onChallengeNameChanged: banner.announce()
    Component.onCompleted: banner.announce()

    function announce() {
        if (banner.challengeName.length > 0)
            notice.show(banner.challengeName, BannerTone.Success)
    }

    BannerPresenter {
        id: notice

        autoDismissInterval: 3000
        onBannerChanged: {
            if (!notice.isShown)
                banner.dismissed()
        }
    }

    Announcer {
        objectName: "challenge-started-announcement"
        text: notice.isShown ? qsTr("Challenge started!") + " " + banner.challengeName : ""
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
                name: "flag.fill"
                size: 22
                color: Theme.palette.indigo
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 1

                Text {
                    text: qsTr("Challenge started!")
                    textFormat: Text.PlainText
                    font.pixelSize: 13
                    font.weight: Font.Bold
                    color: Theme.palette.text
                }
                Text {
                    objectName: "challenge-started-name"
                    Layout.fillWidth: true
                    text: banner.challengeName
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font.pixelSize: 10
                    color: Theme.palette.secondaryText
                }
            }
            DismissButton {
                objectName: "challenge-started-dismiss"
                onClicked: notice.dismiss()
            }
        }
    }
}

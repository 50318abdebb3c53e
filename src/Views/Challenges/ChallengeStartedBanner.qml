import QtQuick
import Pelfin

// Stands in for the banner of a newly joined challenge until it is built: its title in the
// banner's place over the top of the screen; a click dismisses it.
Item {
    id: banner

    property string challengeName

    signal dismissed()

    objectName: "challenge-started-banner"
    implicitHeight: card.implicitHeight + 56

    StandInCard {
        id: card

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 16
        anchors.rightMargin: 16
        anchors.topMargin: 56
        title: qsTr("Challenge Started") + " · " + banner.challengeName
        TapHandler {
            onTapped: banner.dismissed()
        }
    }
}

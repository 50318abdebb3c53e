pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pelfin

// Challenges the user can join, from the card or from its detail, with a way to the challenges
// screen. Only the card of the challenge being joined is busy; a joined challenge leaves the row.
ColumnLayout {
    id: section

    required property DashboardScreen dashboard

    signal seeAllRequested()
    // The detail of a challenge that can be joined from it.
    signal detailRequested(string challengeId, string name)

    spacing: 14

    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        SectionHeader {
            Layout.fillWidth: true
            title: qsTr("Join a Challenge")
        }
        TextLink {
            objectName: "challenges-see-all"
            text: qsTr("See all")
            color: Theme.palette.indigo
            font.pixelSize: 11
            font.weight: Font.DemiBold
            onClicked: section.seeAllRequested()
        }
    }
    CardRow {
        Layout.fillWidth: true
        sidePadding: 24
        Repeater {
            model: section.dashboard.joinableCards
            delegate: JoinableChallengeCard {
                id: joinable
                required property string challengeId
                onJoinRequested: section.dashboard.startEnrolment(joinable.challengeId)
                onDetailRequested: section.detailRequested(joinable.challengeId, joinable.name)
            }
        }
    }
    Item {
        implicitHeight: 18
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pelfin

// The challenges the user has joined, counted in the header, in a row of cards; each opens the
// challenge's detail, which offers no way to join.
ColumnLayout {
    id: section

    required property DashboardScreen dashboard

    // The card of the joined challenge with this id was clicked.
    signal detailRequested(string challengeId)

    spacing: 12

    SectionHeader {
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        title: qsTr("Active Challenges")
        count: section.dashboard.activeChallengeCards.count
    }
    CardRow {
        Layout.fillWidth: true
        sidePadding: 24
        Repeater {
            model: section.dashboard.activeChallengeCards
            delegate: HomeActiveChallengeCard {
                id: activeCard
                onTapped: section.detailRequested(activeCard.challengeId)
            }
        }
    }
    Item {
        implicitHeight: 20
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pelfin

// The day's challenges in a row of cards, counted in the header while some are left, and kept
// under a line saying so when a refresh could not read them; once the day has had some and none
// is left, a card saying that all are done, or, when they could not be read, the failure with a
// way to try again: a failure never reads as a day done.
ColumnLayout {
    id: section

    required property DashboardScreen dashboard

    spacing: 14

    SectionHeader {
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        title: qsTr("Today's Missions")
        count: section.dashboard.todaysMissionsCount
    }
    RefreshFailureLine {
        objectName: "todays-missions-outdated"
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        visible: section.dashboard.todaysMissionsContent === DashboardScreen.Outdated
        onRetried: section.dashboard.refreshHome()
    }
    CardRow {
        Layout.fillWidth: true
        sidePadding: 24
        visible: section.dashboard.todaysMissionsContent === DashboardScreen.Cards
                 || section.dashboard.todaysMissionsContent === DashboardScreen.Outdated
        Repeater {
            model: section.dashboard.dailyChallengeCards
            delegate: DashboardChallengeCard {
                required property string challengeId
                onTapped: section.dashboard.handleDailyChallengeTap(challengeId)
            }
        }
    }
    Rectangle {
        objectName: "todays-missions-all-done"
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        visible: section.dashboard.todaysMissionsContent === DashboardScreen.Done
        implicitHeight: allDone.implicitHeight + 32
        radius: 14
        color: Qt.rgba(Theme.palette.indigo.r, Theme.palette.indigo.g, Theme.palette.indigo.b,
                       0.08)
        RowLayout {
            id: allDone

            anchors.fill: parent
            anchors.margins: 16
            spacing: 12
            Symbol {
                name: "checkmark.seal.fill"
                size: 22
                color: Theme.palette.indigo
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    text: qsTr("All done for today!")
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    color: Theme.palette.text
                }
                Text {
                    Layout.fillWidth: true
                    text: qsTr("Come back tomorrow for new challenges.")
                    textFormat: Text.PlainText
                    wrapMode: Text.WordWrap
                    font.pixelSize: 10
                    color: Theme.palette.secondaryText
                }
            }
        }
    }
    LoadFailure {
        objectName: "todays-missions-failed"
        Layout.fillWidth: true
        visible: section.dashboard.todaysMissionsContent === DashboardScreen.Failed
        message: section.dashboard.todaysMissionsFailure
        onRetried: section.dashboard.refreshHome()
    }
    Item {
        implicitHeight: 18
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pelfin

// The user's spending missions: the first two under a "Missions" header with a way to all of
// them, or the current mission alone without a header. Each card and "See all" open the budgets
// section on its budgets segment, where the missions are. Missions shown before a refresh that
// could not read them stay, under a line saying so with a way to try again.
ColumnLayout {
    id: section

    required property DashboardScreen dashboard

    spacing: 12

    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        visible: section.dashboard.missionsHaveHeader
        Text {
            objectName: "missions-title"
            text: qsTr("Missions")
            textFormat: Text.PlainText
            font.pixelSize: 16
            font.weight: Font.Bold
            color: Theme.palette.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Item {
            Layout.fillWidth: true
        }
        TextLink {
            objectName: "missions-see-all"
            text: qsTr("See all")
            color: Theme.palette.brand
            font.pixelSize: 11
            font.weight: Font.DemiBold
            onClicked: section.dashboard.seeAllMissions()
        }
    }
    RefreshFailureLine {
        objectName: "missions-outdated"
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        visible: section.dashboard.missionsContent === DashboardScreen.Outdated
        onRetried: section.dashboard.refreshHome()
    }
    Repeater {
        model: section.dashboard.missionCards
        delegate: MissionCard {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            onActivated: section.dashboard.openMissionBudgets("budgets")
        }
    }
    Item {
        implicitHeight: 16
    }
}

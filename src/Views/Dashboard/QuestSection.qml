pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pelfin

// The home screen's current quest, whose card opens the quest's goal.
ColumnLayout {
    id: section

    required property DashboardScreen dashboard

    spacing: 0

    Repeater {
        model: section.dashboard.questCard
        delegate: CurrentQuestCard {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            onActivated: section.dashboard.openQuestGoal()
        }
    }
    Item {
        implicitHeight: 28
    }
}

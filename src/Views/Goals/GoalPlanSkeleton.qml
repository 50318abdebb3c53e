import QtQuick
import QtQuick.Layouts
import Pelfin

// The plan card's place while a plan preview loads.
RaisedCard {
    id: skeleton

    objectName: "goal-plan-skeleton"
    cornerRadius: 16
    implicitWidth: 320
    implicitHeight: pulse.implicitHeight + 32

    SkeletonPulse {
        id: pulse
        x: 16
        y: 16
        width: skeleton.width - 32

        ColumnLayout {
            width: parent.width
            spacing: 12

            RowLayout {
                Layout.fillWidth: true

                SkeletonBlock { fixedWidth: 60; fixedHeight: 16; cornerRadius: 6 }
                Item { Layout.fillWidth: true }
                SkeletonBlock { fixedWidth: 70; fixedHeight: 20; cornerRadius: 10 }
            }
            SkeletonBlock { fixedHeight: 14; cornerRadius: 6 }
            SkeletonBlock { fixedWidth: 220; fixedHeight: 14; cornerRadius: 6 }
        }
    }
}

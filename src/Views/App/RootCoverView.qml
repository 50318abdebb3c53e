import QtQuick
import Pelfin

// What covers the whole window: the update-required screen or the lock screen. Each screen keeps
// its own state; a required update arriving while the lock screen is up replaces it.
Item {
    id: view

    // RootCover.None, UpdateRequired or Lock.
    property int cover: RootCover.None

    objectName: "root-cover"
    visible: cover !== RootCover.None

    Loader {
        anchors.fill: parent
        sourceComponent: view.cover === RootCover.UpdateRequired ? updateRequired
                       : view.cover === RootCover.Lock ? lock : null
    }

    Component {
        id: updateRequired
        UpdateRequiredView {}
    }
    Component {
        id: lock
        LockView {}
    }

    // Nothing beneath may be reached through the cover.
    MouseArea {
        anchors.fill: parent
        z: -1
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
    }
}

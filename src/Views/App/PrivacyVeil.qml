import QtQuick
import Pelfin

// A plain cover that hides a window's content while the lock is on and another application is
// in front; it has nothing to say and nothing to do.
Rectangle {
    objectName: "privacy-veil"
    implicitWidth: 480
    implicitHeight: 400
    color: Theme.palette.screenBackground

    Symbol {
        objectName: "privacy-veil-symbol"
        anchors.centerIn: parent
        name: "lock.fill"
        size: 28
        color: Theme.palette.brand
    }
}

import QtQuick
import QtQuick.Controls
import Pelfin

// The hairline between groups of rows of an AppMenu.
MenuSeparator {
    leftPadding: 10
    rightPadding: 10
    topPadding: 4
    bottomPadding: 4

    contentItem: Rectangle {
        implicitHeight: 1
        color: Theme.palette.fieldBorder
    }
}

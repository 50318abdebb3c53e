import QtQuick
import QtQuick.Layouts
import Pelfin

// The planner's divider, optionally inset from the leading edge.
Rectangle {
    property real inset: 0

    Layout.fillWidth: true
    Layout.leftMargin: inset
    implicitHeight: 1
    color: Theme.palette.fieldBorder
}

import QtQuick
import Pelfin

// How much of a limit is spent, in ten segments that a `fraction` of 1 fills; read out as one
// element, "N percent spent".
SegmentedBar {
    objectName: "spend-bar"
    segmentCount: 10
    trackColor: Theme.palette.fieldBorder
    Accessible.role: Accessible.ProgressBar
    Accessible.name: qsTr("%1 percent spent").arg(percent)
}

import QtQuick
import Pelfin

// The net-worth series as a small chart without axes. Pressing selects the point nearest the
// pointer's date, dragging follows the pointer, and releasing clears the selection; the
// selected point is marked with a rule across the plot and a dot, which fade out over 0.2 s when
// the selection goes. The selection is the caller's: bind `selectedPoint` both ways.
Item {
    id: sparkline

    // A list of NetWorthPoint, drawn in the order given.
    property alias points: plot.points
    property alias trendColor: plot.trendColor
    // A NetWorthPoint or null.
    property alias selectedPoint: plot.selectedPoint

    objectName: "net-worth-sparkline"
    implicitHeight: 64
    Accessible.role: Accessible.Chart
    Accessible.name: plot.summary

    SparklinePlot {
        id: plot

        anchors.fill: parent
        formatter: Formatting.chosen
    }
    Item {
        id: marker

        objectName: "net-worth-marker"
        anchors.fill: parent
        opacity: 0
        states: State {
            name: "marked"
            when: plot.hasMarker
            PropertyChanges {
                marker.opacity: 1
            }
        }
        transitions: Transition {
            from: "marked"
            to: ""
            NumberAnimation {
                property: "opacity"
                duration: 200
                easing.type: Easing.OutQuad
            }
        }

        Rectangle {
            x: plot.markerPosition.x - width / 2
            width: 1
            height: parent.height
            color: Qt.rgba(plot.trendColor.r, plot.trendColor.g, plot.trendColor.b, 0.5)
        }
        Rectangle {
            x: plot.markerPosition.x - width / 2
            y: plot.markerPosition.y - height / 2
            width: 7
            height: 7
            radius: 3.5
            color: plot.trendColor
        }
    }
    MouseArea {
        objectName: "net-worth-drag-area"
        anchors.fill: parent
        preventStealing: true
        onPressed: mouse => plot.selectAt(mouse.x)
        onPositionChanged: mouse => plot.selectAt(mouse.x)
        onReleased: plot.clearSelection()
        onCanceled: plot.clearSelection()
    }
}

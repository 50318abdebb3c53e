import QtQuick

// A budget's progress: the track over the whole width and the spent part, already clamped.
Item {
    id: bar

    required property real fraction
    required property color tint
    required property color trackColor

    implicitHeight: 6

    Rectangle {
        anchors.fill: parent
        radius: height / 2
        color: bar.trackColor
    }
    Rectangle {
        objectName: "budget-bar-fill"
        width: parent.width * bar.fraction
        height: parent.height
        radius: height / 2
        color: bar.tint
        visible: width > 0
    }
}

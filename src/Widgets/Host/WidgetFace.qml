pragma ComponentBehavior: Bound

import QtQuick

// The host's frame of a widget: the container background and the widget's own component,
// which draws the face the widget's C++ worked out.
Item {
    id: frame

    required property url component
    required property var faceData
    required property var palette
    required property bool redacted
    required property string symbolFont

    signal linkActivated(url link)

    Rectangle {
        anchors.fill: parent
        radius: 20
        color: frame.palette.surface
    }
    Rectangle {
        anchors.fill: parent
        radius: 20
        color: frame.palette.fieldFill
    }

    Loader {
        id: widget
        objectName: "widget-content"
        anchors.fill: parent
        anchors.margins: 16
        Component.onCompleted: setSource(frame.component, {
            face: frame.faceData,
            palette: frame.palette,
            redacted: frame.redacted,
            symbolFont: frame.symbolFont
        })
    }
    Binding {
        target: widget.item
        property: "face"
        value: frame.faceData
        when: widget.status === Loader.Ready
    }
    Binding {
        target: widget.item
        property: "palette"
        value: frame.palette
        when: widget.status === Loader.Ready
    }
    Binding {
        target: widget.item
        property: "redacted"
        value: frame.redacted
        when: widget.status === Loader.Ready
    }
    Connections {
        target: widget.item
        ignoreUnknownSignals: true
        function onLinkActivated(link) { frame.linkActivated(link) }
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Window
import PelfinControls

// One placed widget: a small frameless window that the user drags by its face, with configure
// and remove on hover and the host's menu on a right click.
Window {
    id: window

    required property var view
    required property var host

    signal galleryRequested()
    signal configureRequested(string widgetId)

    objectName: "widget-window-" + window.view.widgetId
    title: window.view.displayName
    flags: Qt.FramelessWindowHint | Qt.Tool | Qt.WindowStaysOnBottomHint
    color: "transparent"
    width: window.view.size.width
    height: window.view.size.height
    x: window.view.position.x
    y: window.view.position.y
    visible: true

    WidgetFace {
        anchors.fill: parent
        component: window.view.component
        faceData: window.view.face
        palette: window.view.palette
        redacted: window.view.redacted
        symbolFont: window.host.symbolFont
        onLinkActivated: link => window.host.openLink(link)
    }

    DragHandler {
        target: null
        onActiveChanged: if (active) window.startSystemMove()
    }
    HoverHandler { id: hover }
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: menu.popup()
    }

    // Saved once the window stops moving, not at every step of a drag.
    Timer {
        id: settle
        interval: 500
        onTriggered: window.host.move(window.view.widgetId, window.x, window.y)
    }
    onXChanged: settle.restart()
    onYChanged: settle.restart()

    Row {
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 6
        spacing: 4
        visible: hover.hovered
        PlainToolButton {
            objectName: "configure-widget"
            visible: window.view.configurable
            text: qsTr("Configure…")
            font.pixelSize: 11
            onClicked: window.configureRequested(window.view.widgetId)
        }
        PlainToolButton {
            objectName: "remove-widget"
            text: qsTr("Remove")
            font.pixelSize: 11
            onClicked: window.host.remove(window.view.widgetId)
        }
    }

    PlainMenu {
        id: menu
        PlainMenuItem {
            text: qsTr("Add Widgets…")
            onTriggered: window.galleryRequested()
        }
        PlainMenuItem {
            visible: window.view.configurable
            height: visible ? implicitHeight : 0
            text: qsTr("Configure…")
            onTriggered: window.configureRequested(window.view.widgetId)
        }
        PlainMenuItem {
            text: qsTr("Remove")
            onTriggered: window.host.remove(window.view.widgetId)
        }
    }
}

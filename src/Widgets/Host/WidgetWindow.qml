pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Window
import PelfinControls

// One placed widget: a small frameless window that the user drags by its face, with configure
// and remove on hover and the host's menu on a right click. The hover buttons sit in a strip of
// their own above the face, so that they never cover its caption; the widget's position is its
// face's, the strip lies above it. From the keyboard the face takes the focus when the window
// does, Return opens what a click on it opens, Tab goes on to the buttons, which show while one
// has the focus, and the Menu key or Shift+F10 opens the menu.
Window {
    id: window

    required property var view
    required property var host

    readonly property int stripHeight: window.host.hoverStrip
    // While false the window is cut to its face (WidgetHostWindows). The buttons stay in the
    // keyboard's and the screen reader's reach while they do not show, and show as Tab reaches
    // them.
    readonly property bool showsButtons: hover.hovered || configureButton.activeFocus
                                         || removeButton.activeFocus

    signal galleryRequested()
    signal configureRequested(string widgetId)

    objectName: "widget-window-" + window.view.widgetId
    title: window.view.displayName
    flags: Qt.FramelessWindowHint | Qt.Tool | Qt.WindowStaysOnBottomHint
    color: "transparent"
    width: window.view.size.width
    height: window.view.size.height + window.stripHeight
    x: window.view.position.x
    y: window.view.position.y - window.stripHeight
    visible: true

    WidgetFace {
        id: face
        objectName: "widget-face"
        x: 0
        y: window.stripHeight
        width: window.view.size.width
        height: window.view.size.height
        focus: true
        activeFocusOnTab: true
        component: window.view.component
        faceData: window.view.face
        palette: window.view.palette
        redacted: window.view.redacted
        symbolFont: window.host.symbolFont
        onLinkActivated: link => window.host.openLink(link)
        Keys.onReturnPressed: window.host.openLink(window.view.face.link)
        Keys.onEnterPressed: window.host.openLink(window.view.face.link)

        Accessible.role: Accessible.Grouping
        Accessible.name: window.view.displayName
        Accessible.description: window.view.status
    }
    // The face's focus ring, drawn while the window has the keyboard.
    Rectangle {
        x: face.x
        y: face.y
        width: face.width
        height: face.height
        radius: 20
        color: "transparent"
        border.width: 2
        border.color: window.view.palette.brand
        visible: face.activeFocus && window.active
    }
    Shortcut {
        sequences: ["Menu", "Shift+F10"]
        onActivated: menuWindow.openAt(Qt.point(face.x + 16, face.y + 16))
    }

    DragHandler {
        target: null
        onActiveChanged: if (active) window.startSystemMove()
    }
    HoverHandler { id: hover }
    TapHandler {
        acceptedButtons: Qt.RightButton
        onTapped: eventPoint => menuWindow.openAt(eventPoint.scenePosition)
    }

    // Saved once the window stops moving, not at every step of a drag.
    Timer {
        id: settle
        interval: 500
        onTriggered: window.host.move(window.view.widgetId, window.x, window.y + window.stripHeight)
    }
    onXChanged: settle.restart()
    onYChanged: settle.restart()

    Rectangle {
        objectName: "widget-hover-buttons"
        anchors.top: parent.top
        anchors.right: parent.right
        width: buttons.implicitWidth + 8
        height: window.stripHeight - 4
        radius: height / 2
        color: window.view.palette.surface
        border.color: window.view.palette.fieldBorder
        opacity: window.showsButtons ? 1 : 0

        Row {
            id: buttons
            anchors.centerIn: parent
            spacing: 2
            StripButton {
                id: configureButton
                objectName: "configure-widget"
                visible: window.view.configurable
                text: qsTr("Configure…")
                Accessible.name: [text, window.view.displayName].join(", ")
                onClicked: window.configureRequested(window.view.widgetId)
            }
            StripButton {
                id: removeButton
                objectName: "remove-widget"
                text: qsTr("Remove", "take out, not delete")
                Accessible.name: [text, window.view.displayName].join(", ")
                onClicked: window.host.remove(window.view.widgetId)
            }
        }
    }

    // A button of the strip, in the widget's colours: the style's own are light in a dark
    // appearance, where its text vanished in the dark strip and its focus box stood out of it.
    // The keyboard's ring is the widget's, round the button.
    component StripButton: PlainToolButton {
        id: stripButton

        font.pixelSize: 11
        palette.buttonText: window.view.palette.text
        palette.highlight: window.view.palette.brand
        background: Rectangle {
            radius: height / 2
            color: "transparent"
            border.width: stripButton.visualFocus ? 2 : 0
            border.color: window.view.palette.brand
        }
    }

    // A row of the menu, which is never checked and opens no submenu: it makes no check mark or
    // arrow, whose pictures Qt Quick 6.4's software renderer would keep past the window's end.
    component Entry: PlainMenuItem {
        indicator: null
        arrow: null
    }

    // The menu stands in a window of its own at the pointer: the widget's window is no larger
    // than its face, and cut to it while the pointer is away, so it would cut the menu too.
    Window {
        id: menuWindow

        // Opens with its corner at `at`, a point of the widget's window, moved in as far as
        // the screen's edges ask.
        function openAt(at: point) {
            const screen = window.Screen
            menuWindow.x = Math.max(screen.virtualX, Math.min(window.x + at.x,
                                    screen.virtualX + screen.width - menuWindow.width))
            menuWindow.y = Math.max(screen.virtualY, Math.min(window.y + at.y,
                                    screen.virtualY + screen.height - menuWindow.height))
            menuWindow.visible = true
            menuWindow.requestActivate()
            menu.popup(0, 0)
        }

        objectName: "widget-menu-window"
        flags: Qt.Popup
        transientParent: window
        color: "transparent"
        width: menu.implicitWidth
        height: menu.implicitHeight

        // Closed on a press elsewhere and when the keyboard goes away (MenuWindowGrab). In the
        // widget's colours, as the rest of the widget: a window of its own would otherwise take
        // the style's, light whatever the appearance.
        PlainMenu {
            id: menu
            objectName: "widget-menu"
            // The styles draw a menu's ground in one or the other.
            palette.window: window.view.palette.surface
            palette.base: window.view.palette.surface
            palette.windowText: window.view.palette.text
            palette.light: window.view.palette.fieldFill
            palette.midlight: window.view.palette.fieldBorder
            onClosed: menuWindow.visible = false
            // The style would frame it in a grey it works out from the ground, harsh on the light
            // one and lost on the dark: the frame is the field border as it looks on the ground,
            // opaque, since the menu's window is clear and a desktop without a compositor draws
            // what shows through it black.
            background: Rectangle {
                implicitWidth: 200
                implicitHeight: 40
                color: window.view.palette.surface
                border.color: Qt.tint(window.view.palette.surface, window.view.palette.fieldBorder)
            }

            Entry {
                text: qsTr("Add Widgets…")
                onTriggered: window.galleryRequested()
            }
            Entry {
                visible: window.view.configurable
                height: visible ? implicitHeight : 0
                text: qsTr("Configure…")
                onTriggered: window.configureRequested(window.view.widgetId)
            }
            Entry {
                objectName: "widget-menu-remove"
                text: qsTr("Remove", "take out, not delete")
                onTriggered: window.host.remove(window.view.widgetId)
            }
        }
    }
}

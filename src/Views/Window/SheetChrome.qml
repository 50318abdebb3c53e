import QtQuick
import Pelfin

// One sheet over its window: the content on top and, unless the content closes itself, a bar
// with a single close button under it; sized by the sheet rule and counted in the window's
// sheets while it stands. SheetHost makes these; `dismiss()` takes the sheet away.
Item {
    id: chrome

    // Builds the content; its properties come from `contentProperties`.
    required property Component content
    property var contentProperties: ({})
    required property int presenterDepth
    required property PresentedSheets sheets
    property size limit: WindowLayout.sheetLimit
    // Runs once the sheet is gone, whatever closed it.
    property var whenDismissed: null

    readonly property Item contentItem: contentHolder.children.length > 0
                                        ? contentHolder.children[0] : null
    readonly property alias model: model

    signal dismissed()

    function dismiss() {
        if (!visible)
            return
        model.disappear()
        visible = false
        dismissed()
        // Goes before whatever the caller lets go of once the sheet is gone (often the model the
        // content is bound to): deletions run in the order they were asked for, so the content
        // never outlives its model.
        destroy()
        // The caller's function: a QML property cannot declare a function type, so the tools
        // cannot check the call.
        if (whenDismissed)
            whenDismissed() // qmllint disable type
    }

    objectName: "sheet-" + (presenterDepth + 1)
    anchors.fill: parent

    SheetChromeModel {
        id: model
        sheets: chrome.sheets
        presenterDepth: chrome.presenterDepth
        content: contentHolder
        windowHeight: chrome.height
        limit: chrome.limit
        barHeight: closeBar.visible ? closeBar.implicitHeight : 0
        onDismissRequested: chrome.dismiss()
    }

    // Dims the window and keeps clicks from reaching what the sheet covers.
    Rectangle {
        anchors.fill: parent
        color: "black"
        opacity: Theme.isDark ? 0.45 : 0.25
        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.AllButtons
            hoverEnabled: true
            onWheel: wheel => wheel.accepted = true
        }
    }

    // Hangs from the top of the window, as a sheet does.
    Rectangle {
        id: panel
        objectName: "sheet-panel"
        anchors.horizontalCenter: parent.horizontalCenter
        y: Math.min(10, Math.max(0, (chrome.height - height) / 2))
        width: Math.min(model.size.width, chrome.width)
        height: model.size.height
        radius: 12
        color: Theme.palette.surface
        border.color: Theme.palette.fieldBorder
        clip: true

        Item {
            id: contentHolder
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: closeBar.visible ? closeBar.top : parent.bottom
            WindowLayout.sheetDepth: chrome.presenterDepth + 1
            WindowLayout.sheetHasCloseBar: closeBar.visible
        }

        Rectangle {
            id: closeBar
            objectName: "sheet-close-bar"
            visible: model.hasCloseBar
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            implicitHeight: closeButton.implicitHeight + 12 + 14
            color: "transparent"

            Rectangle {
                anchors.top: parent.top
                width: parent.width
                height: 1
                color: Theme.palette.fieldBorder
            }

            DialogButton {
                id: closeButton
                objectName: "sheet-close-button"
                anchors.right: parent.right
                anchors.rightMargin: 20
                anchors.top: parent.top
                anchors.topMargin: 12
                text: model.closeTitle
                onClicked: chrome.dismiss()
            }
        }
    }

    // Escape closes the top-most sheet only, never a sheet that closes itself, and not while a
    // screen in it takes Escape for its own way back.
    Shortcut {
        sequence: "Escape"
        enabled: chrome.visible && model.closesOnEscape
        onActivated: chrome.dismiss()
    }

    // The content is built in the background, a little between frames, so that presenting a
    // sheet never holds the window still.
    Component.onCompleted: {
        const building = content.incubateObject(contentHolder, contentProperties)
        const place = () => building.object.anchors.fill = contentHolder
        if (building.status === Component.Ready)
            place()
        else
            building.onStatusChanged = status => {
                if (status === Component.Ready)
                    place()
            }
    }
}

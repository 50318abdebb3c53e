pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// Every alert and confirmation of the application: a modal panel over the window with an
// optional symbol, a title, a message, optional items of the caller's (a field) and a row of
// buttons, in the palette and fonts of the kit. The caller shows it by binding `visible` to its
// own state and takes it away the same way: a button only runs its action, and the alert goes
// once that action has changed the state. The roles of the actions place the buttons and tie
// Return to the default action and Escape to the cancel action; Tab moves between the buttons.
// Texts are shown as given. The title, the message and the buttons are found by the alert's
// objectName followed by "-title", "-message" and by their actions' objectNames.
Popup {
    id: alert

    property string title
    property string message
    // A symbol over the title, in the accent colour; none when empty.
    property string symbol
    property list<AlertAction> actions
    // Items of the caller's between the message and the buttons, laid out in a column.
    default property list<Item> content

    // The actions available now, in declared order, and what their roles make of them.
    readonly property var offered: {
        const available = []
        for (let i = 0; i < actions.length; ++i) {
            if (actions[i].available)
                available.push(actions[i])
        }
        return available
    }
    readonly property var roles: offered.map(action => action.role)
    readonly property var arranged: {
        const order = AlertRoles.buttonOrder(roles)
        const buttons = []
        for (let i = 0; i < order.length; ++i)
            buttons.push(offered[order[i]])
        return buttons
    }
    readonly property bool stacksButtons: offered.length > 3
    readonly property var stacked: offered.filter(action => action.role !== AlertRoles.Cancel)
                                          .concat(offered.filter(
                                                  action => action.role === AlertRoles.Cancel))
    readonly property AlertAction defaultAction: offered[AlertRoles.defaultAction(roles)] ?? null
    readonly property AlertAction cancelAction: offered[AlertRoles.cancelAction(roles)] ?? null
    // The buttons in their order, as values: a button holds no reference to its action, since
    // the buttons are taken down after the alert's own objects, its actions among them.
    readonly property var buttonFaces: (stacksButtons ? stacked : arranged).map(action => ({
        objectName: action.objectName,
        title: action.title,
        isDefault: action === defaultAction,
        isDestructive: action.role === AlertRoles.Destructive,
        offeredAt: offered.indexOf(action)
    }))

    parent: Overlay.overlay
    anchors.centerIn: parent
    // Wide enough for every button's text, within the window.
    width: Math.min(Math.max(360, implicitContentWidth + leftPadding + rightPadding),
                    parent ? parent.width - 40 : 360)
    padding: 20
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose

    // The popup sets its dimmer's opacity itself, so the shade is in the colour.
    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, Theme.isDark ? 0.45 : 0.25)
    }
    background: PopupSurface {
        objectName: alert.objectName + "-surface"
        radius: 12
    }
    contentItem: AlertContent {}

    // The symbol, texts, the caller's items and the buttons, with the keys of the alert.
    component AlertContent: FocusScope {
        implicitWidth: buttons.implicitWidth
        implicitHeight: column.implicitHeight
        // Takes the focus the open alert gets, so that its keys reach it.
        focus: true
        Keys.onReturnPressed: alert.defaultAction?.triggered()
        Keys.onEnterPressed: alert.defaultAction?.triggered()
        Keys.onEscapePressed: alert.cancelAction?.triggered()

        ColumnLayout {
            id: column

            width: parent.width
            spacing: 0

            Symbol {
                visible: alert.symbol.length > 0
                name: alert.symbol
                size: 30
                color: Theme.palette.brand
                Layout.bottomMargin: 12
                Accessible.ignored: true
            }
            Text {
                objectName: alert.objectName + "-title"
                visible: alert.title.length > 0
                text: alert.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 15
                font.weight: Font.DemiBold
                color: Theme.palette.text
                Layout.fillWidth: true
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Text {
                objectName: alert.objectName + "-message"
                visible: alert.message.length > 0
                text: alert.message
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 13
                lineHeight: 1.15
                color: Theme.palette.text
                Layout.fillWidth: true
                Layout.topMargin: alert.title.length > 0 ? 6 : 0
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            ColumnLayout {
                id: extra

                spacing: 10
                Layout.fillWidth: true
                // Takes no room while nothing in it shows.
                Layout.topMargin: implicitHeight > 0 ? 14 : 0

                Component.onCompleted: {
                    for (let i = 0; i < alert.content.length; ++i)
                        alert.content[i].parent = extra
                }
            }
            GridLayout {
                id: buttons

                // More than three buttons stand one above the other, Cancel last, as a row of
                // them would not fit the alert.
                columns: alert.stacksButtons ? 1 : Math.max(1, alert.arranged.length)
                columnSpacing: 8
                rowSpacing: 8
                Layout.alignment: Qt.AlignRight
                Layout.fillWidth: alert.stacksButtons
                Layout.topMargin: 20

                Repeater {
                    model: alert.buttonFaces

                    DialogButton {
                        id: button

                        // One of the alert's buttons.
                        required property var modelData

                        Layout.fillWidth: alert.stacksButtons
                        objectName: modelData.objectName
                        text: modelData.title
                        isDefault: modelData.isDefault
                        isDestructive: modelData.isDestructive
                        onClicked: alert.offered[button.modelData.offeredAt].triggered()
                    }
                }
            }
        }
    }
}

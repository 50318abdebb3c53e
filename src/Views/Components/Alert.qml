pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Pelfin

// Every alert and confirmation of the application: a modal panel over the window with an
// optional symbol, a title, a message, optional items of the caller's (a field) and a row of
// buttons, in the palette and fonts of the kit. The caller shows it by binding `visible` to its
// own state and takes it away the same way: a button only runs its action, and the alert goes
// once that action has changed the state. The roles of the actions place the buttons and tie
// Return to the default action and Escape to the cancel action; Tab moves between the buttons.
// As it opens, the keyboard is on its safe button (AlertRoles.focusedAction), with the ring
// where the keyboard had brought the focus to what opened it; a screen reader hears the alert
// as a dialog named by its title, its message and then that button. Texts are shown as given.
// The title, the message and the buttons are found by the alert's objectName followed by
// "-title", "-message" and by their actions' objectNames. Once it has gone, the keyboard is back
// on the control that had it as the alert came (KeyboardPopup).
KeyboardPopup {
    id: alert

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
    readonly property AlertAction focusedAction: offered[AlertRoles.focusedAction(roles)] ?? null
    // The buttons in their order, as values: a button holds no reference to its action, since
    // the buttons are taken down after the alert's own objects, its actions among them.
    readonly property var buttonFaces: (stacksButtons ? stacked : arranged).map(action => ({
        objectName: action.objectName,
        title: action.title,
        isDefault: action === defaultAction,
        isDestructive: action.role === AlertRoles.Destructive,
        isFocused: action === focusedAction,
        offeredAt: offered.indexOf(action)
    }))

    parent: Overlay.overlay
    anchors.centerIn: parent
    // Wide enough for every button's text, within the window.
    width: Math.min(Math.max(360, implicitContentWidth + leftPadding + rightPadding),
                    parent ? parent.width - 40 : 360)
    padding: 20
    modal: true
    closePolicy: Popup.NoAutoClose
    // The panel through the popup's own item: an id given inside `contentItem` would make the
    // popup build it at once rather than when it is first shown.
    onOpened: ((alert.contentItem as Loader)?.item as AlertPanel)?.focusSafeButton(
                  focusReturn.ringBefore)

    // The popup sets its dimmer's opacity itself, so the shade is in the colour.
    Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, Theme.isDark ? 0.45 : 0.25)
    }
    background: PopupSurface {
        objectName: alert.objectName + "-surface"
        radius: 12
    }
    // The panel stands only while the alert shows. A closed alert is out of the window, where
    // Qt Quick never polishes its layouts: the buttons, made again whenever their texts change (a
    // change of language), would stay in their layout after they have gone, and the next change
    // of the window's width, which a closed alert follows, would lay out the buttons that went.
    // The panel is a file of its own, loaded by its address: Qt 6.4's Loader does not make a
    // component bound to this file.
    contentItem: Loader {
        focus: true
        active: alert.visible
        Component.onCompleted: setSource(Qt.resolvedUrl("AlertPanel.qml"), { alert: alert })
    }
}

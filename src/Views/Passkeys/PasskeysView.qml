pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The passkeys of the account: each with its dates, renamed or removed from its context menu,
// and a button that pushes the add screen onto the same stack. The last failure stands above the
// list. The list is asked for each time the screen is shown; adding, renaming and removing update
// it in place.
Item {
    id: view

    // The bar's way back.
    signal closeRequested()

    // Off where the screen is the root of a sheet, which closes it instead.
    property alias showsBack: bar.showsBack

    readonly property PasskeysViewModel vm: screen.model
    // The passkey whose rename or removal alert is open; empty while none is.
    property string renamingId
    property string removingId

    function openRename(passkeyId: string, name: string) {
        nameField.text = name
        renamingId = passkeyId
    }

    function pushAdd() {
        const stack = view.StackView.view
        const adding = stack.push(addComponent)
        adding.finished.connect(passkey => {
            screen.added(passkey)
            stack.pop(view)
        })
        adding.closeRequested.connect(() => stack.pop(view))
    }

    objectName: "passkeys"

    PasskeysScreen {
        id: screen
    }
    // In a stack, each time the screen comes to the top; alone, once.
    StackView.onActivated: screen.appear()
    Component.onCompleted: {
        if (!StackView.view)
            screen.appear()
    }

    Component {
        id: addComponent
        PasskeyAddView {}
    }

    PushedBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Passkeys")
        onDismissed: view.closeRequested()
    }

    AppBackground {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        columns: ScreenColumns.Readable

        Flickable {
            id: scroller
            objectName: "passkeys-scroll"
            anchors.fill: parent
            contentWidth: width
            contentHeight: page.implicitHeight + 40
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: page
                x: 20
                y: 20
                width: scroller.width - 40
                spacing: 12

                ErrorBanner {
                    objectName: "passkeys-error"
                    Layout.fillWidth: true
                    message: view.vm.error
                }

                BusySpinner {
                    objectName: "passkeys-loading"
                    visible: view.vm.phase === PasskeysViewModel.Loading
                    running: visible
                    Layout.alignment: Qt.AlignHCenter
                }

                Text {
                    objectName: "passkeys-unavailable"
                    visible: view.vm.phase === PasskeysViewModel.Unavailable
                    Layout.fillWidth: true
                    text: qsTr("Passkeys are not available right now.")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    color: Theme.palette.secondaryText
                }

                ColumnLayout {
                    objectName: "passkeys-section"
                    visible: view.vm.phase === PasskeysViewModel.Loaded
                             || view.vm.phase === PasskeysViewModel.Failed
                    spacing: 6
                    Layout.fillWidth: true

                    Rectangle {
                        Layout.fillWidth: true
                        implicitHeight: rows.implicitHeight
                        radius: 10
                        color: Theme.palette.fieldFill

                        ColumnLayout {
                            id: rows
                            width: parent.width
                            spacing: 0

                            Repeater {
                                model: view.vm.rows

                                delegate: Item {
                                    id: entry

                                    required property string passkeyId
                                    required property string name
                                    required property string detailLine
                                    required property string systemImage

                                    objectName: "passkey-row-" + passkeyId
                                    Layout.fillWidth: true
                                    implicitHeight: content.implicitHeight + 16

                                    PasskeyRow {
                                        id: content
                                        // Said by the stop of its menu, which the keyboard reaches.
                                        Accessible.ignored: true
                                        anchors.left: parent.left
                                        anchors.right: parent.right
                                        anchors.verticalCenter: parent.verticalCenter
                                        anchors.leftMargin: 12
                                        anchors.rightMargin: 12
                                        name: entry.name
                                        detailLine: entry.detailLine
                                        systemImage: entry.systemImage
                                    }
                                    Rectangle {
                                        anchors.bottom: parent.bottom
                                        anchors.left: parent.left
                                        anchors.right: parent.right
                                        anchors.leftMargin: 48
                                        height: 1
                                        color: Theme.palette.fieldBorder
                                    }
                                    RowActionMenuArea {
                                        objectName: "passkey-row-actions-" + entry.passkeyId
                                        anchors.fill: parent
                                        // The row's only actions: the keyboard reaches them here.
                                        activeFocusOnTab: true
                                        Accessible.name: content.Accessible.name
                                        actions: [
                                            RowAction {
                                                objectName: "passkey-rename"
                                                title: qsTr("Rename")
                                                systemImage: "pencil"
                                                tint: Theme.palette.brand
                                                onTriggered: view.openRename(entry.passkeyId, entry.name)
                                            },
                                            RowAction {
                                                objectName: "passkey-remove"
                                                title: qsTr("Remove")
                                                systemImage: "trash"
                                                tint: Theme.palette.danger
                                                isDestructive: true
                                                onTriggered: view.removingId = entry.passkeyId
                                            }
                                        ]
                                    }
                                }
                            }

                            AbstractButton {
                                id: addButton
                                objectName: "passkeys-add"
                                Layout.fillWidth: true
                                implicitHeight: 40
                                readonly property bool speaksForContent: true
                                Accessible.name: qsTr("Add a Passkey")
                                onClicked: view.pushAdd()

                                contentItem: RowLayout {
                                    spacing: 8
                                    Symbol {
                                        Layout.leftMargin: 12
                                        Layout.preferredWidth: 24
                                        horizontalAlignment: Text.AlignHCenter
                                        name: "plus.circle.fill"
                                        size: 17
                                        color: Theme.palette.brand
                                    }
                                    Text {
                                        Layout.fillWidth: true
                                        text: qsTr("Add a Passkey")
                                        textFormat: Text.PlainText
                                        font.pixelSize: 13
                                        font.weight: Font.Medium
                                        color: Theme.palette.brand
                                    }
                                }
                                background: FocusRing {
                                    shown: addButton.visualFocus
                                    cornerRadius: 10
                                    outset: 0
                                }
                            }
                        }
                    }

                    Text {
                        objectName: "passkeys-explanation"
                        Layout.fillWidth: true
                        Layout.leftMargin: 12
                        Layout.rightMargin: 12
                        text: qsTr("A passkey lets you sign in with your security key, with no password or emailed code. You can register the same security key on your other computers too.")
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 10
                        color: Theme.palette.secondaryText
                    }
                }
            }
        }
    }

    Alert {
        objectName: "passkey-rename-alert"
        visible: view.renamingId !== ""
        title: qsTr("Rename Passkey")
        actions: [
            AlertAction {
                objectName: "passkey-rename-save"
                title: qsTr("Save")
                onTriggered: {
                    screen.rename(view.renamingId, nameField.text)
                    view.renamingId = ""
                }
            },
            AlertAction {
                objectName: "passkey-rename-cancel"
                title: qsTr("Cancel")
                role: AlertRoles.Cancel
                onTriggered: view.renamingId = ""
            }
        ]

        AppTextField {
            id: nameField
            objectName: "passkey-rename-field"
            label: qsTr("Name")
            Layout.fillWidth: true
        }
    }

    Alert {
        objectName: "passkey-remove-alert"
        visible: view.removingId !== ""
        title: qsTr("Remove this passkey?")
        message: qsTr("You will not be able to sign in with it again. You can add it back later.")
        actions: [
            AlertAction {
                objectName: "passkey-remove-confirm"
                title: qsTr("Remove")
                role: AlertRoles.Destructive
                onTriggered: {
                    screen.remove(view.removingId)
                    view.removingId = ""
                }
            },
            AlertAction {
                objectName: "passkey-remove-cancel"
                title: qsTr("Cancel")
                role: AlertRoles.Cancel
                onTriggered: view.removingId = ""
            }
        ]
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The dialog of a passkey ceremony: it asks to plug the security key in, to touch it, or for its
// PIN, as the ceremony says, and its Cancel ends the ceremony. Escape cancels too.
Popup {
    id: dialog

    required property SecurityKeyDialogState keyDialog

    readonly property bool asksForPin: keyDialog.step === SecurityKeyDialogState.EnterPin

    objectName: "security-key-dialog"
    parent: Overlay.overlay
    anchors.centerIn: parent
    width: 340
    padding: 24
    modal: true
    focus: true
    closePolicy: Popup.NoAutoClose
    visible: keyDialog.step !== SecurityKeyDialogState.Closed

    background: Rectangle {
        radius: 14
        color: Theme.palette.surface
        border.width: 1
        border.color: Theme.palette.fieldBorder
    }

    contentItem: KeyPrompt {}

    // What the key asks for, the PIN field and the actions.
    component KeyPrompt: FocusScope {
        implicitHeight: column.implicitHeight
        // Takes the focus the open dialog gets, so that Escape reaches it.
        focus: true
        Keys.onEscapePressed: dialog.keyDialog.cancel()

        Connections {
            function onAsksForPinChanged() {
                pin.text = ""
                if (dialog.asksForPin)
                    pin.forceActiveFocus()
            }

            target: dialog
        }

        ColumnLayout {
            id: column
            width: parent.width
            spacing: 14

            Symbol {
                Layout.alignment: Qt.AlignHCenter
                name: "key.fill"
                size: 30
                color: Theme.palette.brand
                Accessible.ignored: true
            }
            Text {
                objectName: "security-key-message"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                textFormat: Text.PlainText
                font.pixelSize: 14
                color: Theme.palette.text
                text: dialog.keyDialog.step === SecurityKeyDialogState.InsertKey
                      ? qsTr("Insert your security key.")
                      : dialog.keyDialog.step === SecurityKeyDialogState.EnterPin
                        ? qsTr("Enter your security key's PIN.")
                        : qsTr("Touch your security key.")
                Accessible.role: Accessible.StaticText
                Accessible.name: text
            }
            AppSecureField {
                id: pin
                objectName: "security-key-pin"
                Layout.fillWidth: true
                visible: dialog.asksForPin
                label: qsTr("PIN")
                submitLabel: Qt.EnterKeyDone
                onSubmitted: continueButton.clicked()
            }
            RowLayout {
                Layout.alignment: Qt.AlignRight
                spacing: 16

                TextLink {
                    objectName: "security-key-cancel"
                    text: qsTr("Cancel")
                    color: Theme.palette.secondaryText
                    onClicked: dialog.keyDialog.cancel()
                }
                TextLink {
                    id: continueButton
                    objectName: "security-key-continue"
                    visible: dialog.asksForPin
                    text: qsTr("Continue")
                    onClicked: {
                        const typed = pin.text
                        // The PIN leaves the field as soon as the key has it.
                        pin.text = ""
                        dialog.keyDialog.submitPin(typed)
                    }
                }
            }
        }
    }
}

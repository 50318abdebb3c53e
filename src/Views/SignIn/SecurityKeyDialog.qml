pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pelfin

// The dialog of a passkey ceremony: it asks to plug the security key in, to touch it, or for its
// PIN, as the ceremony says. Cancel (or Escape) ends the ceremony; Continue (or Return in the
// field) hands the PIN over, and the field forgets it at once.
Alert {
    id: dialog

    required property SecurityKeyDialogState keyDialog

    readonly property bool asksForPin: keyDialog.step === SecurityKeyDialogState.EnterPin

    objectName: "security-key-dialog"
    visible: keyDialog.step !== SecurityKeyDialogState.Closed
    symbol: "key.fill"
    message: keyDialog.step === SecurityKeyDialogState.InsertKey
             ? qsTr("Insert your security key.")
             : keyDialog.step === SecurityKeyDialogState.EnterPin
               ? qsTr("Enter your security key's PIN.")
               : qsTr("Touch your security key.")
    actions: [
        AlertAction {
            objectName: "security-key-cancel"
            title: qsTr("Cancel")
            role: AlertRoles.Cancel
            onTriggered: dialog.keyDialog.cancel()
        },
        AlertAction {
            objectName: "security-key-continue"
            title: qsTr("Continue")
            available: dialog.asksForPin
            onTriggered: {
                const typed = pin.text
                // The PIN leaves the field as soon as the key has it.
                pin.text = ""
                dialog.keyDialog.submitPin(typed)
            }
        }
    ]

    onAsksForPinChanged: {
        pin.text = ""
        if (asksForPin)
            pin.forceActiveFocus()
    }

    AppSecureField {
        id: pin

        objectName: "security-key-pin"
        visible: dialog.asksForPin
        label: qsTr("PIN")
        submitLabel: Qt.EnterKeyDone
        Layout.fillWidth: true
    }
}

import QtQuick
import Pelfin

// Shows a refused display-currency change while the store holds it; closing it lets the refusal
// go on every screen that shows it.
Alert {
    id: alert

    required property string error

    signal dismissed()

    objectName: "currency-not-changed-alert"
    visible: alert.error.length > 0
    title: qsTr("Currency not changed")
    message: alert.error
    actions: [
        AlertAction {
            objectName: "currency-not-changed-ok"
            title: qsTr("OK")
            role: AlertRoles.Cancel
            onTriggered: alert.dismissed()
        }
    ]
}

import QtQuick
import QtQuick.Layouts
import Pelfin

// "Sign in with a passkey": the security-key ceremony through its dialog, then the session. The
// line under the button says why an attempt failed; a cancelled one says nothing.
ColumnLayout {
    id: control

    spacing: 8

    PasskeySignIn {
        id: passkey
    }

    BorderedButton {
        objectName: "passkey-sign-in"
        Layout.fillWidth: true
        Layout.preferredHeight: 40
        symbol: "person.badge.key.fill"
        text: qsTr("Sign in with a passkey")
        enabled: !passkey.isWorking
        onClicked: passkey.signIn()
    }

    Text {
        objectName: "passkey-sign-in-error"
        Layout.fillWidth: true
        // Wraps in the width the control is given; a long message never widens the control.
        Layout.preferredWidth: 0
        visible: text.length > 0
        text: passkey.error
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 11
        color: Theme.palette.danger
    }

    SecurityKeyDialog {
        keyDialog: passkey.keyDialog
    }
}

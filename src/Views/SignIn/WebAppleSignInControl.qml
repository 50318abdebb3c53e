import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// "Sign in with Apple" through the service's web pages, with the line that says why an attempt
// failed. The page opens in the user's browser; leaving the screen ends the wait for it.
ColumnLayout {
    id: control

    // The landing screen's button creates accounts; the sign-in screen's signs in. Read once.
    property bool forSignUp: false
    property WebAppleSignInModel model: null

    spacing: 8

    Component.onCompleted: model = SignInFlow.makeWebAppleSignIn(forSignUp, control)
    // Gone from view, also under a screen pushed over this one: the wait ends without a word.
    onVisibleChanged: {
        if (!visible && model)
            model.cancel()
    }

    AbstractButton {
        id: button

        objectName: "web-apple-sign-in"
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 375
        implicitHeight: 30
        enabled: control.model !== null && !control.model.isWorking
        font.pixelSize: 13
        font.weight: Font.Medium
        text: qsTr("Sign in with Apple")
        Accessible.name: text

        background: Rectangle {
            radius: 6
            color: "white"
            // Keeps the white button apart from a light window.
            border.width: Theme.isDark ? 0 : 1
            border.color: Theme.palette.fieldBorder
            opacity: button.down ? 0.85 : 1

            FocusRing {
                shown: button.visualFocus
                cornerRadius: parent.radius
            }
        }
        contentItem: Item {
            Row {
                anchors.centerIn: parent
                spacing: 4

                BusySpinner {
                    objectName: "web-apple-sign-in-spinner"
                    visible: control.model !== null && control.model.isWorking
                    running: visible
                    anchors.verticalCenter: parent.verticalCenter
                    width: 14
                    height: 14
                    color: "black"
                }
                Symbol {
                    visible: control.model === null || !control.model.isWorking
                    anchors.verticalCenter: parent.verticalCenter
                    name: "apple.logo"
                    size: 13
                    font.weight: Font.Medium
                    color: "black"
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: button.text
                    textFormat: Text.PlainText
                    font: button.font
                    color: "black"
                    Accessible.ignored: true
                }
            }
        }

        onClicked: control.model.start()
    }

    // The page is in the user's own browser, which tells nobody when its tab closes: without a
    // way to stop waiting, the button would stay disabled until the attempt runs out of time.
    RowLayout {
        objectName: "web-apple-sign-in-waiting"
        Layout.alignment: Qt.AlignHCenter
        visible: control.model !== null && control.model.isWaitingForBrowser
        spacing: 4

        Text {
            Layout.maximumWidth: button.width - cancelWaiting.implicitWidth - 4
            text: qsTr("Continue in the browser window.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 11
            color: Theme.palette.secondaryText
        }
        TextLink {
            id: cancelWaiting

            objectName: "web-apple-sign-in-cancel"
            text: qsTr("Cancel")
            font.pixelSize: 11
            onClicked: control.model.cancel()
        }
    }

    Text {
        objectName: "web-apple-sign-in-failure"
        Layout.fillWidth: true
        // Wraps in the width the control is given; a long message never widens the control.
        Layout.preferredWidth: 0
        visible: text.length > 0
        text: control.model !== null ? control.model.failure : ""
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: 11
        color: Theme.palette.danger
    }
    // No browser took the page: its address, to copy into one.
    TextLink {
        objectName: "web-apple-sign-in-copy-page"
        Layout.alignment: Qt.AlignHCenter
        visible: control.model !== null && control.model.unopenedPage.length > 0
        text: pageCopy.copied ? qsTr("Address copied") : qsTr("Copy address")
        font.pixelSize: 11
        onClicked: pageCopy.copy(control.model.unopenedPage)

        InviteCodeCopy {
            id: pageCopy
        }
    }
}

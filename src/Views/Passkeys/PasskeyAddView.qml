import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// Adds a passkey for this computer: what a passkey is, the proof the account gives (its current
// password, or a code e-mailed to it), the security key's ceremony and the outcome. Pushed by the
// passkey list and inside the passkey offer; its presenter takes it away on `finished` (with the
// new passkey) or `closeRequested` (the way back). It loads the account's passkeys each time it
// is shown.
Item {
    id: view

    // "Done" was pressed; `passkey` is the Passkey registered.
    signal finished(var passkey)
    // The bar's way back.
    signal closeRequested()

    readonly property PasskeyAddViewModel vm: screen.model
    readonly property bool isDone: vm.phase === PasskeyAddViewModel.Done
    // A screen pushed over this one answers Return itself.
    readonly property bool isTop: StackView.view === null || StackView.status === StackView.Active

    // The field shows only the cleaned code; the caret stays at its end so that the next digit
    // is added after the ones kept.
    function showCode(code: string) {
        if (codeField.text === code)
            return
        codeField.text = code
    }

    objectName: "passkey-add"

    PasskeyAddScreen {
        id: screen
        onFinished: view.finished(screen.createdPasskey())
    }
    Connections {
        target: view.vm
        function onCodeChanged() {
            view.showCode(view.vm.code)
        }
    }

    // In a stack, each time the screen comes to the top; alone, once.
    StackView.onActivated: screen.appear()
    Component.onCompleted: {
        if (!StackView.view)
            screen.appear()
        focusLater.restart()
    }

    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: view.isTop && screen.returnActs
        onActivated: screen.submit()
    }

    PushedBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Add a Passkey")
        onDismissed: view.closeRequested()
    }

    PinnedActionBar {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        capsWidth: true
        // This file's ids, which the tools cannot resolve here: Qt 6.4's Loader refuses bound
        // components, so the file cannot declare ComponentBehavior: Bound.
        // qmllint disable unqualified
        bar: Component {
            PrimaryActionButton {
                objectName: "passkey-add-action"
                visible: screen.action !== PasskeyAddScreen.None
                text: screen.action === PasskeyAddScreen.Done ? qsTr("Done")
                    : screen.action === PasskeyAddScreen.EmailCode ? qsTr("Email me a code")
                    : qsTr("Create passkey")
                tint: Theme.palette.brand
                busy: screen.actionBusy
                enabled: screen.actionEnabled
                onClicked: screen.act()
            }
        }
        // qmllint enable unqualified

        AppBackground {
            anchors.fill: parent
            columns: ScreenColumns.Readable

            Flickable {
                id: scroller
                objectName: "passkey-add-scroll"
                anchors.fill: parent
                contentWidth: width
                contentHeight: page.implicitHeight + 48
                clip: true
                boundsBehavior: contentHeight > height ? Flickable.DragAndOvershootBounds
                                                       : Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                ColumnLayout {
                    id: page
                    x: 24
                    y: 24
                    width: scroller.width - 48
                    spacing: 24

                    Rectangle {
                        objectName: "passkey-add-icon"
                        implicitWidth: 72
                        implicitHeight: 72
                        radius: 36
                        color: Qt.rgba(Theme.palette.brand.r, Theme.palette.brand.g,
                                       Theme.palette.brand.b, 0.1)
                        Accessible.ignored: true

                        Symbol {
                            anchors.centerIn: parent
                            name: view.isDone ? "checkmark" : "person.badge.key.fill"
                            size: 32
                            color: Theme.palette.brand
                        }
                    }

                    ColumnLayout {
                        spacing: 8
                        Layout.fillWidth: true

                        Text {
                            objectName: "passkey-add-title"
                            Layout.fillWidth: true
                            text: view.isDone ? qsTr("Passkey added")
                                : view.vm.phase === PasskeyAddViewModel.Unavailable
                                  ? qsTr("Passkeys are not available")
                                  : qsTr("Sign in without a password")
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: 24
                            font.weight: Font.Black
                            color: Theme.palette.text
                            Accessible.role: Accessible.Heading
                        }
                        Text {
                            objectName: "passkey-add-subtitle"
                            Layout.fillWidth: true
                            text: view.isDone
                                  ? qsTr("Next time, choose Sign in with a passkey on the sign-in screen.")
                                  : view.vm.phase === PasskeyAddViewModel.Unavailable
                                    ? qsTr("Passkeys are not available right now.")
                                    : qsTr("A passkey signs you in with your security key. There is nothing to type or remember.")
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: 13
                            color: Theme.palette.secondaryText
                        }
                    }

                    BannerSlot {
                        objectName: "passkey-add-error"
                        Layout.fillWidth: true
                        Layout.bottomMargin: hasMessage || isMoving ? 0 : -page.spacing
                        message: view.vm.error
                        tone: BannerTone.Error
                        // A refusal sliding in pushes the field down, perhaps under the action.
                        onIsMovingChanged: {
                            if (!isMoving && hasMessage)
                                focusLater.restart()
                        }
                    }

                    ProgressBar {
                        objectName: "passkey-add-progress"
                        visible: screen.body === PasskeyAddScreen.Progress
                        indeterminate: true
                        Layout.fillWidth: true
                    }

                    ColumnLayout {
                        objectName: "passkey-add-password-form"
                        visible: screen.body === PasskeyAddScreen.PasswordForm
                        spacing: 12
                        Layout.fillWidth: true

                        Text {
                            Layout.fillWidth: true
                            text: qsTr("Enter your password to confirm it is you.")
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: 12
                            color: Theme.palette.secondaryText
                        }
                        AppSecureField {
                            id: passwordField
                            objectName: "passkey-add-password"
                            Layout.fillWidth: true
                            label: qsTr("Current Password")
                            placeholder: qsTr("Enter current password")
                            text: view.vm.password
                            submitLabel: Qt.EnterKeyGo
                            onTextEdited: {
                                view.vm.password = text
                                ScrollReveal.reveal(passwordField)
                            }
                            onSubmitted: screen.create()
                        }
                    }

                    Text {
                        objectName: "passkey-add-invitation"
                        visible: screen.body === PasskeyAddScreen.CodeInvitation
                        Layout.fillWidth: true
                        text: qsTr("To confirm it is you, we will email a code to the address on your account.")
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 12
                        color: Theme.palette.secondaryText
                    }

                    ColumnLayout {
                        objectName: "passkey-add-code-form"
                        visible: screen.body === PasskeyAddScreen.CodeForm
                        spacing: 16
                        Layout.fillWidth: true

                        Text {
                            Layout.fillWidth: true
                            text: qsTr("We sent a %1-digit code to the email on your account.")
                                  .arg(view.vm.codeLength)
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: 12
                            color: Theme.palette.secondaryText
                        }
                        AppTextField {
                            id: codeField
                            objectName: "passkey-add-code"
                            Layout.fillWidth: true
                            label: qsTr("Code")
                            placeholder: qsTr("%1-digit code").arg(view.vm.codeLength)
                            keyboardType: UIKeyboardType.NumberPad
                            textContentType: TextContentType.OneTimeCode
                            submitLabel: Qt.EnterKeyGo
                            onTextEdited: {
                                view.vm.setCode(text)
                                view.showCode(view.vm.code)
                                ScrollReveal.reveal(codeField)
                            }
                            onSubmitted: screen.create()
                        }
                        RowLayout {
                            spacing: 4
                            Layout.alignment: Qt.AlignHCenter

                            Text {
                                text: qsTr("Didn't receive it?")
                                textFormat: Text.PlainText
                                font.pixelSize: 12
                                color: Theme.palette.secondaryText
                            }
                            TextLink {
                                objectName: "passkey-add-resend"
                                visible: screen.showsResendLink
                                enabled: screen.resendLinkEnabled
                                text: qsTr("Send a new code")
                                onClicked: screen.sendCode()
                            }
                            Text {
                                objectName: "passkey-add-resend-wait"
                                visible: !screen.showsResendLink
                                text: qsTr("Resend in %1s").arg(view.vm.resendCooldown)
                                textFormat: Text.PlainText
                                font.pixelSize: 12
                                font.weight: Font.Medium
                                color: Theme.palette.secondaryText
                                opacity: 0.5
                            }
                        }
                    }
                }
            }
        }
    }

    SecurityKeyDialog {
        keyDialog: screen.keyDialog
    }

    // The field that takes the typing when its form comes, once the form is on screen: focus
    // given in the same turn would land before the form is laid out. In a short window the page
    // scrolls to show it whole above the action, again once a refusal has pushed it down, and
    // again as it is typed into.
    Timer {
        id: focusLater
        interval: 0
        onTriggered: {
            const field = screen.body === PasskeyAddScreen.PasswordForm ? passwordField
                        : screen.body === PasskeyAddScreen.CodeForm ? codeField : null
            if (!field)
                return
            field.forceActiveFocus()
            ScrollReveal.reveal(field)
        }
    }
    readonly property int body: screen.body
    onBodyChanged: focusLater.restart()
}

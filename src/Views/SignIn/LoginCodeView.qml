import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin
import PelfinControls

// The second step of a password sign-in: the code the service has just e-mailed. A complete code
// submits itself, a code from a link for this challenge is taken in, and a new code may be asked
// for once the wait has run out.
AppBackground {
    id: view

    // The flow's AuthViewModel; this step keeps its own state in `screen`.
    property AuthViewModel authViewModel
    property string challengeId
    // Where the code went, as the service named it (or "your email" for a link).
    property string sentTo

    // Made once, for the challenge the route carries; owned by the screen.
    property LoginCodeScreen screen: null
    readonly property LoginCodeViewModel model: screen ? screen.model : null

    readonly property int secondsToWait: screen ? screen.countdown.remaining : 0
    // A screen pushed over this one answers Return itself.
    readonly property bool isTop: StackView.view === null || StackView.status === StackView.Active

    // The field shows only the cleaned code; the caret stays at its end so that the next digit
    // is added after the ones kept.
    function showCode(code: string) {
        if (codeField.text === code)
            return
        codeField.text = code
        codeField.cursorPosition = code.length
    }

    objectName: "login-code-view"
    columns: ScreenColumns.Readable

    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: view.isTop && view.screen !== null && !view.screen.isVerifying
        onActivated: view.screen.verify()
    }

    Connections {
        target: view.model
        // The field empties when the model drops the code (a refusal, a new code).
        function onCodeChanged() {
            view.showCode(view.model.code)
        }
    }
    Connections {
        target: view.screen
        function onFocusRequested() {
            codeField.forceActiveFocus()
        }
    }

    Component.onCompleted: {
        screen = SignInScreens.loginCode(challengeId, view)
        screen.appeared()
        screen.takeLinkedCode()
    }
    StackView.onActivated: {
        if (screen)
            screen.appeared()
    }
    // Pushed, the screen gives the keyboard to the code it asks for, rather than leave it on the
    // unnamed stack it stands on.
    KeyboardHandoff {
        receiver: codeField
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        BackButton {
            objectName: "login-code-cancel"
            Layout.topMargin: 8
            title: qsTr("Cancel")
            beforeDismiss: () => view.screen.forgetPendingStep()
            onDismissed: SignInFlow.goBack()
        }

        ScrollView {
            id: scroll

            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth

            ColumnLayout {
                x: 24
                width: scroll.availableWidth - 48
                spacing: 0

                SignInIcon {
                    Layout.topMargin: 16
                    Layout.bottomMargin: 32
                    symbol: "lock.shield.fill"
                }

                SignInHeader {
                    Layout.fillWidth: true
                    title: qsTr("One more\nstep.")
                }
                SentToLine {
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    sentence: view.model ? qsTr("We sent a %1-digit code to %2")
                                           .arg(view.model.codeLength) : ""
                    destination: view.sentTo
                }
                Text {
                    Layout.fillWidth: true
                    Layout.topMargin: 12
                    Layout.bottomMargin: 32
                    text: qsTr("Your password alone is not enough to open your account. Enter the code to finish signing in.")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 13
                    color: Theme.palette.secondaryText
                }

                TextField {
                    id: codeField

                    objectName: "login-code-field"
                    Layout.fillWidth: true
                    Layout.bottomMargin: 20
                    enabled: view.screen !== null && view.screen.isIdle
                    horizontalAlignment: TextInput.AlignHCenter
                    topPadding: 18
                    bottomPadding: 18
                    font.pixelSize: 26
                    font.bold: true
                    font.letterSpacing: 14
                    color: Theme.palette.text
                    inputMethodHints: Qt.ImhDigitsOnly | Qt.ImhNoPredictiveText
                    Accessible.name: qsTr("Code")
                    background: Rectangle {
                        radius: 14
                        color: Theme.palette.fieldFill
                        border.width: 1
                        border.color: codeField.activeFocus ? Theme.palette.brand
                                                            : Theme.palette.fieldBorder

                        FocusRing {
                            shown: codeField.activeFocus
                                   && FieldRules.isKeyboardFocus(codeField.focusReason)
                            cornerRadius: parent.radius
                        }
                    }
                    onTextEdited: view.showCode(view.screen.accept(text))
                }

                BannerSlot {
                    objectName: "login-code-error"
                    Layout.fillWidth: true
                    spacing: 20
                    message: view.model ? view.model.error : ""
                    tone: BannerTone.Error
                }

                RowLayout {
                    Layout.fillWidth: true
                    Layout.bottomMargin: 24
                    spacing: 12

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2

                        Text {
                            Layout.fillWidth: true
                            text: qsTr("Remember this computer")
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: 13
                            font.weight: Font.Medium
                            color: Theme.palette.text
                        }
                        Text {
                            Layout.fillWidth: true
                            text: qsTr("Skip the code on this device for the next 30 days.")
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: 11
                            color: Theme.palette.secondaryText
                        }
                    }
                    PlainSwitch {
                        objectName: "login-code-remember"
                        checked: view.model ? view.model.rememberDevice : true
                        // The basic style fills the track with `dark` when on, `midlight` when off,
                        // and the knob with `window` (`light` while pressed): a white knob stays
                        // visible on the dark window too.
                        palette.dark: Theme.palette.brand
                        palette.midlight: Theme.palette.fieldBorder
                        palette.window: "white"
                        palette.light: "#e6e6e6"
                        Accessible.name: qsTr("Remember this computer")
                        onToggled: view.model.rememberDevice = checked
                    }
                }

                PrimaryActionButton {
                    objectName: "login-code-verify"
                    text: qsTr("Verify")
                    busy: view.screen !== null && view.screen.isVerifying
                    enabled: view.screen !== null && (view.screen.canVerify || view.screen.isVerifying)
                    onClicked: view.screen.verify()
                }

                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 24
                    Layout.bottomMargin: 24
                    spacing: 4

                    Text {
                        text: qsTr("Didn't receive it?")
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        color: Theme.palette.secondaryText
                    }
                    Text {
                        objectName: "login-code-resend-wait"
                        visible: view.secondsToWait >= 1
                        text: qsTr("Resend in %1s").arg(view.secondsToWait)
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        font.weight: Font.Medium
                        color: Theme.palette.secondaryText
                        opacity: 0.5
                    }
                    TextLink {
                        objectName: "login-code-resend"
                        visible: view.secondsToWait < 1
                        enabled: view.screen !== null && view.screen.isIdle
                        text: qsTr("Send a new code")
                        onClicked: view.screen.resend()
                    }
                }
            }
        }
    }
}

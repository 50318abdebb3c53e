import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// Sign-in with e-mail and password, with the other ways in (passkey, Apple through the web) and
// the ways to a password reset and to a new account. Everything it shows is the flow's view
// model; the screen keeps nothing of its own.
AppBackground {
    id: view

    // The flow's AuthViewModel.
    property AuthViewModel authViewModel

    readonly property bool isLoading: authViewModel !== null && authViewModel.isLoading
    // A screen pushed over this one answers Return itself.
    readonly property bool isTop: StackView.view === null || StackView.status === StackView.Active
    // Return signs in from anywhere on the screen only once both fields hold something.
    readonly property bool returnSignsIn: isTop && authViewModel !== null && !isLoading
                                          && authViewModel.email.length > 0
                                          && authViewModel.password.length > 0

    function signIn() {
        SignInFlow.logIn(view.authViewModel)
    }

    objectName: "login-view"
    columns: ScreenColumns.Readable

    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: view.returnSignsIn
        onActivated: view.signIn()
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        BackButton {
            Layout.topMargin: 8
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

                SignInHeader {
                    Layout.fillWidth: true
                    Layout.topMargin: 16
                    Layout.bottomMargin: 40
                    title: qsTr("Welcome back.")
                    subtitle: qsTr("Sign in to continue your journey.")
                }

                BannerSlot {
                    objectName: "login-notice"
                    Layout.fillWidth: true
                    spacing: 20
                    message: view.authViewModel ? view.authViewModel.notice : ""
                    tone: BannerTone.Success
                }
                BannerSlot {
                    objectName: "login-error"
                    Layout.fillWidth: true
                    spacing: 20
                    message: view.authViewModel ? view.authViewModel.error : ""
                    tone: BannerTone.Error
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 16

                    AppTextField {
                        objectName: "login-email"
                        Layout.fillWidth: true
                        label: qsTr("Email")
                        placeholder: qsTr("you@example.com")
                        text: view.authViewModel ? view.authViewModel.email : ""
                        keyboardType: UIKeyboardType.EmailAddress
                        textContentType: TextContentType.EmailAddress
                        submitLabel: Qt.EnterKeyNext
                        autofocuses: true
                        onTextEdited: view.authViewModel.email = text
                    }
                    AppSecureField {
                        objectName: "login-password"
                        Layout.fillWidth: true
                        label: qsTr("Password")
                        placeholder: "••••••••"
                        text: view.authViewModel ? view.authViewModel.password : ""
                        submitLabel: Qt.EnterKeyGo
                        onTextEdited: view.authViewModel.password = text
                        onSubmitted: {
                            if (!view.isLoading)
                                view.signIn()
                        }
                    }
                }

                TextLink {
                    objectName: "login-forgot-password"
                    Layout.alignment: Qt.AlignRight
                    Layout.topMargin: 12
                    Layout.bottomMargin: 32
                    text: qsTr("Forgot password?")
                    color: Theme.palette.secondaryText
                    onClicked: SignInFlow.openPasswordReset()
                }

                PrimaryActionButton {
                    objectName: "login-sign-in"
                    Layout.fillWidth: true
                    Layout.preferredHeight: 40
                    text: qsTr("Sign In")
                    busy: view.isLoading
                    onClicked: view.signIn()
                }

                RowLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: 14
                    Layout.bottomMargin: 14
                    spacing: 10

                    Rectangle {
                        Layout.fillWidth: true
                        implicitHeight: 1
                        color: Theme.palette.fieldBorder
                    }
                    Text {
                        text: qsTr("or")
                        textFormat: Text.PlainText
                        font.pixelSize: 11
                        color: Theme.palette.secondaryText
                    }
                    Rectangle {
                        Layout.fillWidth: true
                        implicitHeight: 1
                        color: Theme.palette.fieldBorder
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 12

                    PasskeySignInControl {
                        Layout.fillWidth: true
                    }
                    WebAppleSignInControl {
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignHCenter
                        forSignUp: false
                    }
                }

                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 24
                    Layout.bottomMargin: 24
                    spacing: 4

                    Text {
                        text: qsTr("Don't have an account?")
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        color: Theme.palette.secondaryText
                    }
                    TextLink {
                        objectName: "login-sign-up"
                        text: qsTr("Sign up")
                        onClicked: SignInFlow.openSignUp()
                    }
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// Asks the service to e-mail a password reset link, then confirms where it went. Everything it
// shows is the flow's view model; the screen keeps nothing of its own.
AppBackground {
    id: view

    // The flow's AuthViewModel.
    property AuthViewModel authViewModel

    // Made once the flow has handed over its view model.
    readonly property PasswordResetScreen screen: authViewModel
                                                  ? PasswordResetScreens.passwordReset(authViewModel,
                                                                                       view)
                                                  : null
    readonly property bool isLoading: authViewModel !== null && authViewModel.isLoading
    readonly property bool isTop: StackView.view === null || StackView.status === StackView.Active
    readonly property bool linkSent: authViewModel !== null && authViewModel.passwordResetSent

    objectName: "password-reset-view"
    columns: ScreenColumns.Readable

    Shortcut {
        sequences: ["Return", "Enter"]
        // Only the top screen of the flow answers Return.
        enabled: view.isTop && !view.linkSent && view.screen !== null && view.screen.returnSubmits
        onActivated: view.screen.send()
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

                SignInIcon {
                    Layout.topMargin: 16
                    Layout.bottomMargin: 32
                    symbol: "lock.rotation"
                    symbolSize: 30
                }

                ColumnLayout {
                    objectName: "password-reset-form"
                    Layout.fillWidth: true
                    visible: !view.linkSent
                    spacing: 0

                    SignInHeader {
                        Layout.fillWidth: true
                        Layout.bottomMargin: 40
                        title: qsTr("Reset your\npassword.")
                        subtitle: qsTr("We'll send a reset link to your email.")
                    }
                    BannerSlot {
                        objectName: "password-reset-error"
                        Layout.fillWidth: true
                        spacing: 20
                        message: view.authViewModel ? view.authViewModel.error : ""
                        tone: BannerTone.Error
                    }
                    AppTextField {
                        objectName: "password-reset-email"
                        Layout.fillWidth: true
                        Layout.bottomMargin: 32
                        label: qsTr("Email")
                        placeholder: qsTr("you@example.com")
                        text: view.authViewModel ? view.authViewModel.email : ""
                        keyboardType: UIKeyboardType.EmailAddress
                        textContentType: TextContentType.EmailAddress
                        submitLabel: Qt.EnterKeySend
                        autofocuses: true
                        onTextEdited: view.authViewModel.email = text
                        onSubmitted: view.screen.submitFromEmail()
                    }
                    PrimaryActionButton {
                        objectName: "password-reset-send"
                        text: qsTr("Send Reset Link")
                        busy: view.isLoading
                        onClicked: view.screen.send()
                    }
                }

                ColumnLayout {
                    id: confirmation

                    objectName: "password-reset-sent"
                    Layout.fillWidth: true
                    visible: view.linkSent
                    spacing: 8

                    onVisibleChanged: {
                        if (visible)
                            entrance.restart()
                    }

                    NumberAnimation {
                        id: entrance

                        target: confirmation
                        property: "opacity"
                        from: 0
                        to: 1
                        duration: 250
                        easing.type: Easing.OutQuad
                    }

                    SignInHeader {
                        objectName: "password-reset-sent-header"
                        Layout.fillWidth: true
                        title: qsTr("Link sent.")
                    }
                    SentToLine {
                        objectName: "password-reset-sent-message"
                        Layout.fillWidth: true
                        Layout.bottomMargin: 40
                        sentence: qsTr("We've sent a reset link to %1. Check your inbox and follow the link to set a new password.")
                        destination: view.authViewModel ? view.authViewModel.email : ""
                        lineHeightMode: Text.FixedHeight
                        lineHeight: Math.ceil(font.pixelSize * 1.2) + 4
                    }
                    PrimaryActionButton {
                        objectName: "password-reset-back-to-sign-in"
                        text: qsTr("Back to Sign In")
                        onClicked: SignInFlow.goBack()
                    }
                }
            }
        }
    }
}

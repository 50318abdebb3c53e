import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// Waits for the new account's e-mail address to be confirmed by the link in the e-mail; the
// flow runs the confirmation, and this screen follows it through the shared view model.
AppBackground {
    id: view

    // The flow's AuthViewModel.
    property AuthViewModel authViewModel
    // The address the link went to.
    property string email
    // The wait after each e-mail that went out, in seconds.
    property int cooldownSeconds: 30

    // Made once, from the properties the flow created the screen with; owned by the screen.
    property VerifyEmailScreen screen: null
    // Seconds left before "Resend link" comes back; 0 while it is offered.
    readonly property int resendCooldown: screen ? screen.countdown.remaining : 0
    readonly property bool isLoading: authViewModel !== null && authViewModel.isLoading

    objectName: "verify-email-view"
    columns: ScreenColumns.Readable

    Component.onCompleted: {
        screen = SignInScreens.verifyEmail(authViewModel, email, cooldownSeconds, view)
        if (screen)
            screen.appeared()
    }
    StackView.onActivated: {
        if (screen)
            screen.appeared()
    }
    // Pushed, the screen is heard by its title rather than as the unnamed stack it stands on.
    KeyboardHandoff {
        receiver: header.titleItem
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        BackButton {
            objectName: "verify-email-cancel"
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
                    symbol: "envelope.badge.fill"
                }

                SignInHeader {
                    id: header

                    Layout.fillWidth: true
                    title: qsTr("Check your\nemail.")
                }
                SentToLine {
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    sentence: qsTr("We sent a verification link to %1")
                    destination: view.email
                }
                Text {
                    Layout.fillWidth: true
                    Layout.topMargin: 12
                    Layout.bottomMargin: 40
                    text: qsTr("Open the email and verify your address. If it opens in a browser, come back to the app afterwards and sign in.")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 13
                    color: Theme.palette.secondaryText
                }

                BannerSlot {
                    objectName: "verify-email-error"
                    Layout.fillWidth: true
                    spacing: 20
                    message: view.authViewModel ? view.authViewModel.error : ""
                    tone: BannerTone.Error
                }

                // The verifying row opens its room as it fades in, so the button below slides down,
                // and closes it the same way once the verification is over.
                Item {
                    // 1 while verifying; between 0 and 1 while the row comes or goes.
                    property real shown: view.isLoading ? 1 : 0

                    Layout.fillWidth: true
                    Layout.preferredHeight: (verifying.implicitHeight + 24) * shown
                    visible: view.isLoading || shown > 0
                    opacity: shown
                    clip: shown < 1

                    Behavior on shown {
                        NumberAnimation {
                            duration: 200
                            easing.type: Easing.OutQuad
                        }
                    }

                    RowLayout {
                        id: verifying

                        objectName: "verify-email-verifying"
                        anchors.horizontalCenter: parent.horizontalCenter
                        spacing: 10

                        BusySpinner {
                            objectName: "verify-email-spinner"
                            implicitWidth: 20
                            implicitHeight: 20
                            running: view.isLoading
                            color: Theme.palette.brand
                        }
                        Text {
                            text: qsTr("Verifying…")
                            textFormat: Text.PlainText
                            font.pixelSize: 13
                            font.weight: Font.Medium
                            color: Theme.palette.secondaryText
                        }
                    }
                }

                PrimaryActionButton {
                    objectName: "verify-email-open-mail"
                    text: qsTr("Open Mail")
                    onClicked: view.screen.openMail()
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
                    TextLink {
                        objectName: "verify-email-resend"
                        visible: view.resendCooldown < 1
                        text: qsTr("Resend link")
                        onClicked: view.screen.resend()
                    }
                    Text {
                        objectName: "verify-email-resend-wait"
                        visible: view.resendCooldown >= 1
                        text: qsTr("Resend in %1s").arg(view.resendCooldown)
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

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// Sets a new password with the code of a password reset link, then the flow returns to the
// sign-in screen. Everything it shows is the flow's view model; the screen keeps nothing of its
// own, and the password goes from the view model when the screen goes.
AppBackground {
    id: view

    // The flow's AuthViewModel.
    property AuthViewModel authViewModel
    // The reset link's code; never shown.
    property string code

    // Made once the flow has handed over its view model.
    readonly property NewPasswordScreen screen: authViewModel
                                                ? PasswordResetScreens.newPassword(authViewModel,
                                                                                   code, view)
                                                : null
    readonly property bool isLoading: authViewModel !== null && authViewModel.isLoading
    readonly property bool isTop: StackView.view === null || StackView.status === StackView.Active

    objectName: "new-password-view"
    columns: ScreenColumns.Readable

    Shortcut {
        sequences: ["Return", "Enter"]
        // Only the top screen of the flow answers Return.
        enabled: view.isTop && view.screen !== null && view.screen.returnSubmits
        onActivated: view.screen.setNewPassword()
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
                SignInHeader {
                    Layout.fillWidth: true
                    Layout.bottomMargin: 40
                    title: qsTr("Choose a new\npassword.")
                    subtitle: qsTr("You followed the link from your reset email. Just pick the new password.")
                }
                BannerSlot {
                    objectName: "new-password-error"
                    Layout.fillWidth: true
                    spacing: 20
                    message: view.authViewModel ? view.authViewModel.error : ""
                    tone: BannerTone.Error
                }
                AppSecureField {
                    objectName: "new-password-field"
                    Layout.fillWidth: true
                    Layout.bottomMargin: 32
                    label: qsTr("New Password")
                    placeholder: "••••••••"
                    text: view.authViewModel ? view.authViewModel.password : ""
                    textContentType: TextContentType.NewPassword
                    submitLabel: Qt.EnterKeyGo
                    autofocuses: true
                    onTextEdited: view.authViewModel.password = text
                    onSubmitted: view.screen.submitFromPassword()
                }
                PrimaryActionButton {
                    objectName: "new-password-set"
                    text: qsTr("Set New Password")
                    busy: view.isLoading
                    onClicked: view.screen.setNewPassword()
                }
                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 24
                    Layout.bottomMargin: 24
                    spacing: 4

                    Text {
                        text: qsTr("Link not working?")
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        color: Theme.palette.secondaryText
                    }
                    TextLink {
                        objectName: "new-password-request-new"
                        text: qsTr("Request a new one")
                        onClicked: view.screen.requestNewLink()
                    }
                }
            }
        }
    }
}

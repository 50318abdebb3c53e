import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// A new account from first name, last name, e-mail address and password. Everything it shows is
// the flow's view model; success opens the verify e-mail screen.
AppBackground {
    id: view

    // The flow's AuthViewModel.
    property AuthViewModel authViewModel

    // Made once, from the properties the flow created the screen with; owned by the screen.
    property SignUpScreen screen: null
    readonly property bool isLoading: authViewModel !== null && authViewModel.isLoading
    // A screen pushed over this one (the sign-in) answers Return itself.
    readonly property bool isTop: StackView.view === null || StackView.status === StackView.Active

    objectName: "sign-up-view"
    columns: ScreenColumns.Readable

    Component.onCompleted: screen = SignInScreens.signUp(authViewModel, view)

    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: view.isTop && view.screen !== null && view.screen.returnSubmits
        onActivated: view.screen.signUp()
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
                    title: qsTr("Create your\naccount.")
                    subtitle: qsTr("Start your financial journey today.")
                }

                BannerSlot {
                    objectName: "sign-up-error"
                    Layout.fillWidth: true
                    spacing: 20
                    message: view.authViewModel ? view.authViewModel.error : ""
                    tone: BannerTone.Error
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.bottomMargin: 32
                    spacing: 16

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 12

                        AppTextField {
                            objectName: "sign-up-first-name"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            label: qsTr("First Name")
                            placeholder: "Alex"
                            text: view.authViewModel ? view.authViewModel.firstName : ""
                            textContentType: TextContentType.GivenName
                            submitLabel: Qt.EnterKeyNext
                            autofocuses: true
                            onTextEdited: view.authViewModel.firstName = text
                        }
                        AppTextField {
                            objectName: "sign-up-last-name"
                            Layout.fillWidth: true
                            Layout.preferredWidth: 1
                            label: qsTr("Last Name")
                            placeholder: "Example"
                            text: view.authViewModel ? view.authViewModel.lastName : ""
                            textContentType: TextContentType.FamilyName
                            submitLabel: Qt.EnterKeyNext
                            onTextEdited: view.authViewModel.lastName = text
                        }
                    }
                    AppTextField {
                        objectName: "sign-up-email"
                        Layout.fillWidth: true
                        label: qsTr("Email")
                        placeholder: qsTr("you@example.com")
                        text: view.authViewModel ? view.authViewModel.email : ""
                        keyboardType: UIKeyboardType.EmailAddress
                        textContentType: TextContentType.EmailAddress
                        submitLabel: Qt.EnterKeyNext
                        onTextEdited: view.authViewModel.email = text
                    }
                    AppSecureField {
                        objectName: "sign-up-password"
                        Layout.fillWidth: true
                        label: qsTr("Password")
                        placeholder: qsTr("At least 8 characters")
                        text: view.authViewModel ? view.authViewModel.password : ""
                        textContentType: TextContentType.NewPassword
                        submitLabel: Qt.EnterKeyGo
                        onTextEdited: view.authViewModel.password = text
                        onSubmitted: view.screen.submitFromPassword()
                    }
                }

                PrimaryActionButton {
                    objectName: "sign-up-create"
                    Layout.fillWidth: true
                    text: qsTr("Agree and Create Account")
                    busy: view.isLoading
                    onClicked: view.screen.signUp()
                }

                TermsConsentText {
                    objectName: "sign-up-consent"
                    Layout.fillWidth: true
                    Layout.topMargin: 16
                    action: qsTr("Agree and Create Account")
                    opacity: 0.7
                }

                RowLayout {
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 24
                    Layout.bottomMargin: 24
                    spacing: 4

                    Text {
                        text: qsTr("Already have an account?")
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        color: Theme.palette.secondaryText
                    }
                    TextLink {
                        objectName: "sign-up-sign-in"
                        text: qsTr("Sign in")
                        onClicked: SignInFlow.openLogin()
                    }
                }
            }
        }
    }
}

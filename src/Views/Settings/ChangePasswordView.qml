import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// Replaces the account's password: the current one, the new one and its confirmation. Return
// moves from field to field and submits from the last; the form's checks and the service's
// refusals show in the banner above the fields. A success says so, and "OK" closes the screen.
Item {
    id: view

    // The screen's way out: the bar's back chevron, or "OK" after a success.
    signal closeRequested()

    readonly property ChangePasswordViewModel vm: screen.model
    readonly property bool fieldHasFocus: currentField.isFocused || newField.isFocused
                                          || confirmField.isFocused

    objectName: "change-password"
    implicitWidth: 460
    implicitHeight: 440

    ChangePasswordScreen {
        id: screen
    }

    // The button's Return, outside the fields, which answer it themselves.
    Shortcut {
        sequences: ["Return", "Enter"]
        enabled: !view.vm.isLoading && !view.fieldHasFocus
        onActivated: view.vm.submit()
    }

    PushedBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Change Password")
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
                objectName: "change-password-submit"
                text: qsTr("Update Password")
                tint: Theme.palette.brand
                busy: view.vm.isLoading
                onClicked: view.vm.submit()
            }
        }
        // qmllint enable unqualified

        AppBackground {
            anchors.fill: parent
            columns: ScreenColumns.Readable

            Flickable {
                id: scroller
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
                    spacing: 28

                    FormRefusal {
                        objectName: "change-password-error"
                        Layout.fillWidth: true
                        message: view.vm.error
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 20

                        AppSecureField {
                            id: currentField
                            objectName: "change-password-current"
                            Layout.fillWidth: true
                            label: qsTr("Current Password")
                            placeholder: qsTr("Enter current password")
                            text: view.vm.currentPassword
                            submitLabel: Qt.EnterKeyNext
                            autofocuses: true
                            onTextEdited: view.vm.currentPassword = text
                            onSubmitted: newField.forceActiveFocus()
                        }
                        AppSecureField {
                            id: newField
                            objectName: "change-password-new"
                            Layout.fillWidth: true
                            label: qsTr("New Password")
                            placeholder: qsTr("At least %1 characters").arg(8)
                            text: view.vm.newPassword
                            textContentType: TextContentType.NewPassword
                            submitLabel: Qt.EnterKeyNext
                            onTextEdited: view.vm.newPassword = text
                            onSubmitted: confirmField.forceActiveFocus()
                        }
                        AppSecureField {
                            id: confirmField
                            objectName: "change-password-confirm"
                            Layout.fillWidth: true
                            label: qsTr("Confirm New Password")
                            placeholder: qsTr("Repeat new password")
                            text: view.vm.confirmPassword
                            textContentType: TextContentType.NewPassword
                            submitLabel: Qt.EnterKeyDone
                            onTextEdited: view.vm.confirmPassword = text
                            // A change already on its way refuses a second one.
                            onSubmitted: view.vm.submit()
                        }
                    }
                }
            }
        }
    }

    Alert {
        objectName: "password-updated-alert"
        visible: view.vm.didSucceed
        title: qsTr("Password Updated")
        message: qsTr("Your password has been changed successfully.")
        actions: [
            AlertAction {
                objectName: "password-updated-ok"
                title: qsTr("OK")
                role: AlertRoles.Cancel
                onTriggered: view.closeRequested()
            }
        ]
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The Account tab of the settings window: who is signed in, with the way to change the name; how
// the account signs in (password, passkeys, signing out here); and deleting the account, or the
// deletion the service is carrying out. The name, password and passkey buttons present their
// sheets from their own press; sign-out and deletion raise flags that the prompts follow.
Item {
    id: tab

    // Where the tab's sheets show.
    required property SheetHost sheetHost

    property bool showSignOutAlert: false
    property bool showDeleteAlert: false

    objectName: "account-settings"

    AccountSettingsModel {
        id: account
    }

    AccountActions {
        id: actions
        sheetHost: tab.sheetHost
        confirmsDelete: tab.showDeleteAlert
        confirmsSignOut: tab.showSignOutAlert
        onConfirmsDeleteClosed: tab.showDeleteAlert = false
        onConfirmsSignOutClosed: tab.showSignOutAlert = false
    }

    component SectionCard: Rectangle {
        default property alias rows: column.data

        Layout.fillWidth: true
        implicitHeight: column.implicitHeight + 20
        radius: 8
        color: Theme.palette.fieldFill
        border.width: 1
        border.color: Theme.palette.fieldBorder

        ColumnLayout {
            id: column
            x: 12
            y: 10
            width: parent.width - 24
            spacing: 10
        }
    }

    component RowButton: DialogButton {
        font.pixelSize: 13
        topPadding: 4
        bottomPadding: 4
        leftPadding: 12
        rightPadding: 12
        implicitWidth: implicitContentWidth + leftPadding + rightPadding
    }

    // A label at the leading edge and its button at the trailing one.
    component LabeledRow: Item {
        id: row

        required property string label
        property string detail
        required property string buttonName
        required property string buttonText
        property bool buttonEnabled: true
        property bool isDestructive: false

        signal clicked()

        Layout.fillWidth: true
        implicitHeight: Math.max(texts.implicitHeight, button.implicitHeight)

        ColumnLayout {
            id: texts
            anchors.left: parent.left
            anchors.right: button.left
            anchors.rightMargin: 12
            anchors.verticalCenter: parent.verticalCenter
            spacing: 2

            Text {
                Layout.fillWidth: true
                text: row.label
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 13
                color: Theme.palette.text
            }
            Text {
                Layout.fillWidth: true
                visible: row.detail.length > 0
                text: row.detail
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 11
                color: Theme.palette.secondaryText
            }
        }
        RowButton {
            id: button
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            objectName: row.buttonName
            text: row.buttonText
            enabled: row.buttonEnabled
            isDestructive: row.isDestructive
            onClicked: row.clicked()
        }
    }

    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: form.implicitHeight + 40
        clip: true
        boundsBehavior: contentHeight > height ? Flickable.DragAndOvershootBounds
                                               : Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: form
            x: 20
            y: 20
            width: scroller.width - 40
            spacing: 10

            SectionCard {
                RowLayout {
                    objectName: "account-identity"
                    Layout.fillWidth: true
                    spacing: 12

                    Rectangle {
                        implicitWidth: 44
                        implicitHeight: 44
                        radius: 22
                        color: Qt.rgba(Theme.palette.brand.r, Theme.palette.brand.g,
                                       Theme.palette.brand.b, 0.15)
                        Accessible.ignored: true

                        Text {
                            objectName: "account-initials"
                            anchors.centerIn: parent
                            text: account.initials
                            textFormat: Text.PlainText
                            font.pixelSize: 15
                            font.weight: Font.DemiBold
                            color: Theme.palette.brand
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 2
                        Text {
                            objectName: "account-name"
                            Layout.fillWidth: true
                            text: account.fullName
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: 15
                            font.weight: Font.DemiBold
                            color: Theme.palette.text
                        }
                        TextEdit {
                            objectName: "account-email"
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            Layout.fillWidth: true
                            text: account.email
                            textFormat: TextEdit.PlainText
                            readOnly: true
                            selectByMouse: true
                            font.pixelSize: 13
                            color: Theme.palette.secondaryText
                        }
                    }
                    RowButton {
                        objectName: "account-edit-name"
                        visible: account.hasUser
                        text: qsTr("Edit Name…")
                        onClicked: editNameSheet.open({})
                    }
                }
            }

            SectionLabel {
                Layout.topMargin: 6
                text: qsTr("Sign-in")
            }
            SectionCard {
                LabeledRow {
                    objectName: "account-password-row"
                    visible: account.showsPassword
                    label: qsTr("Password")
                    buttonName: "account-change-password"
                    buttonText: qsTr("Change Password…")
                    onClicked: changePasswordSheet.open({})
                }
                LabeledRow {
                    label: qsTr("Passkeys")
                    buttonName: "settings-passkeys"
                    buttonText: qsTr("Manage Passkeys…")
                    onClicked: passkeysSheet.open({})
                }
                LabeledRow {
                    label: qsTr("Signed in on this computer")
                    buttonName: "account-sign-out"
                    buttonText: qsTr("Sign Out…")
                    buttonEnabled: !actions.presenter.isSigningOut
                    onClicked: tab.showSignOutAlert = true
                }
            }

            SectionCard {
                Layout.topMargin: 6

                PendingDeletionRow {
                    Layout.fillWidth: true
                    visible: actions.presenter.deletion.hasPendingDeletion
                    presenter: actions.presenter
                }
                LabeledRow {
                    objectName: "account-delete-row"
                    visible: !actions.presenter.deletion.hasPendingDeletion
                    label: qsTr("Delete account")
                    detail: qsTr("Removes your account, bank connections and all your data.")
                    buttonName: "account-delete"
                    buttonText: actions.presenter.deletion.isWorking ? qsTr("Deleting")
                                                                     : qsTr("Delete Account…")
                    buttonEnabled: !actions.presenter.deletion.isWorking
                    isDestructive: true
                    onClicked: tab.showDeleteAlert = true
                }
            }
        }
    }

    // This file's ids, which the tools cannot resolve in the sheets' content: the edit-name
    // sheet holds a Loader, which in Qt 6.4 refuses bound components, so the file cannot declare
    // ComponentBehavior: Bound.
    // qmllint disable unqualified
    ItemSheet {
        id: editNameSheet
        host: tab.sheetHost
        content: Component {
            // With no user held the sheet stays empty.
            Item {
                implicitWidth: 460
                implicitHeight: 360
                Loader {
                    anchors.fill: parent
                    active: account.hasUser
                    sourceComponent: EditNameView {
                        onCloseRequested: editNameSheet.dismiss()
                    }
                }
            }
        }
    }
    ItemSheet {
        id: changePasswordSheet
        host: tab.sheetHost
        content: Component {
            ChangePasswordView {
                onCloseRequested: changePasswordSheet.dismiss()
            }
        }
    }
    ItemSheet {
        id: passkeysSheet
        host: tab.sheetHost
        content: Component {
            PasskeysSheet {}
        }
    }
    // qmllint enable unqualified
}

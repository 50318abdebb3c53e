import QtQuick
import Pelfin

// Starts a friend group: its name, cut to the limit and counted as typed, and "Create group". A
// refused creation keeps the sheet and the name and says why in red.
FitsContent {
    id: sheet

    required property FriendGroupsViewModel groups

    signal closeRequested()

    objectName: "create-friend-group"
    implicitWidth: 420
    implicitHeight: column.implicitHeight
    Sheet.cancelTitle: SheetClose.Cancel

    CreateFriendGroupForm {
        id: form
        groups: sheet.groups
        onCreated: sheet.closeRequested()
    }

    Column {
        id: column

        x: 20
        width: sheet.width - 40
        topPadding: 20
        bottomPadding: 20
        spacing: 16

        Text {
            width: parent.width
            text: qsTr("What is this group called?")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 17
            font.bold: true
            color: Theme.palette.text
            Accessible.role: Accessible.Heading
            Sheet.title: text
        }
        Text {
            width: parent.width
            text: qsTr("Everyone you invite sees this name.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: Theme.palette.secondaryText
        }
        AppTextField {
            id: nameField
            objectName: "create-friend-group-name"
            width: parent.width
            placeholder: qsTr("Uni crew")
            accessibilityName: qsTr("What is this group called?")
            autofocuses: true
            text: form.name
            onTextEdited: {
                form.name = nameField.text
                // The form cuts the name at its limit; the field shows what it kept.
                nameField.text = form.name
            }
            onSubmitted: form.create()
        }
        Text {
            objectName: "create-friend-group-count"
            text: qsTr("%1 of %2").arg(form.nameLength).arg(form.nameLimit)
            textFormat: Text.PlainText
            font.pixelSize: 10
            color: Theme.palette.secondaryText
        }
        Text {
            objectName: "create-friend-group-failure"
            width: parent.width
            visible: form.failure.length > 0
            text: form.failure
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 11
            color: Theme.palette.danger
        }
        Item {
            width: 1
            height: 8
        }
        PrimaryActionButton {
            objectName: "create-friend-group-create"
            width: parent.width
            enabled: form.canCreate
            busy: form.isWorking
            text: qsTr("Create group")
            onClicked: form.create()
        }
    }
}

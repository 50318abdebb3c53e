import QtQuick
import Pelfin

// Joins a friend group by the eight-character code a member shared: the code as the form keeps
// it, what it leads to once it is complete, a refused join in red, and "Join group". A code a
// link hands the friend-group model lands in the field, also while the sheet is open.
FitsContent {
    id: sheet

    required property FriendGroupsViewModel groups

    signal closeRequested()

    objectName: "join-friend-group"
    implicitWidth: 420
    implicitHeight: column.implicitHeight
    Sheet.cancelTitle: SheetClose.Cancel

    JoinFriendGroupForm {
        id: form
        groups: sheet.groups
        onJoined: sheet.closeRequested()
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
            text: qsTr("Enter the code")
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
            text: qsTr("Eight characters, from the link or message a friend sent you.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: Theme.palette.secondaryText
        }
        AppTextField {
            id: codeField
            objectName: "join-friend-group-code"
            width: parent.width
            placeholder: qsTr("ABC12345")
            accessibilityName: qsTr("Enter the code")
            autofocuses: true
            inputFont: Qt.font({ family: "monospace", pixelSize: 19, bold: true })
            inputAlignment: TextInput.AlignHCenter
            text: form.code
            onTextEdited: {
                form.code = codeField.text
                // The form keeps the code normalised; the field shows what it kept.
                codeField.text = form.code
            }
            onSubmitted: form.join()
        }
        Rectangle {
            objectName: "join-friend-group-preview"
            width: parent.width
            height: previewRow.implicitHeight + 28
            visible: form.hasPreview
            radius: 14
            color: Theme.palette.fieldFill

            Row {
                id: previewRow
                x: 14
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10

                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "person.2.fill"
                    size: 16
                    color: Theme.palette.brand
                }
                Column {
                    spacing: 2

                    Text {
                        objectName: "join-friend-group-preview-name"
                        text: form.previewName
                        textFormat: Text.PlainText
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        color: Theme.palette.text
                    }
                    Text {
                        text: qsTr("%1 of %2 people").arg(form.previewMemberCount)
                                                      .arg(form.previewMaxMembers)
                        textFormat: Text.PlainText
                        font.pixelSize: 10
                        color: Theme.palette.secondaryText
                    }
                }
            }
        }
        Text {
            objectName: "join-friend-group-failure"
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
            objectName: "join-friend-group-join"
            width: parent.width
            enabled: form.canJoin
            busy: form.isWorking
            text: qsTr("Join group")
            onClicked: form.join()
        }
    }
}

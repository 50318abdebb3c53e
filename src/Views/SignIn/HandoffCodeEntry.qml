import QtQuick
import QtQuick.Layouts
import Pelfin

// Where a signed-out user types or pastes the code their assistant gave them: a one-line prompt
// that opens into the code field. A valid code is kept for after the sign-in and the entry says
// so; an invalid one is explained under the field, which keeps what was typed.
ColumnLayout {
    id: entry

    // The entry is open; the owner binds it and follows its changes.
    property bool isOpen: false
    readonly property HandoffCodeEntryModel model: HandoffCodeEntryModel {}

    spacing: 10

    TextLink {
        objectName: "handoff-prompt"
        Layout.alignment: Qt.AlignHCenter
        visible: !entry.isOpen
        text: qsTr("Got a code from your assistant?")
        onClicked: entry.isOpen = true
    }

    Banner {
        objectName: "handoff-saved"
        Layout.fillWidth: true
        visible: entry.isOpen && entry.model.isSaved
        message: qsTr("Code saved. We will use it when you sign in.")
        tone: BannerTone.Success
        Accessible.role: Accessible.StaticText
        Accessible.name: message
    }

    ColumnLayout {
        Layout.fillWidth: true
        visible: entry.isOpen && !entry.model.isSaved
        spacing: 10

        AppTextField {
            objectName: "handoff-code"
            Layout.fillWidth: true
            placeholder: qsTr("Your code")
            accessibilityName: qsTr("Code from your assistant")
            text: entry.model.text
            submitLabel: Qt.EnterKeyDone
            error: entry.model.isInvalid
                   ? qsTr("That code does not look right. It has %1 letters and numbers.").arg(6)
                   : undefined
            onTextEdited: entry.model.text = text
            onSubmitted: entry.model.submit()
        }
        RowLayout {
            Layout.alignment: Qt.AlignHCenter
            spacing: 16

            TextLink {
                objectName: "handoff-not-now"
                text: qsTr("Not now")
                color: Theme.palette.secondaryText
                onClicked: {
                    entry.model.text = ""
                    entry.isOpen = false
                }
            }
            TextLink {
                objectName: "handoff-save"
                text: qsTr("Save code")
                onClicked: entry.model.submit()
            }
        }
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pelfin

// Where a signed-out user types or pastes the code their assistant gave them: a one-line prompt
// that opens into the code field. A valid code is kept for after the sign-in and the entry says
// so; an invalid one is explained under the field, which keeps what was typed. Opening, closing
// and every outcome cross-fade quickly while the room the entry takes follows.
Item {
    id: entry

    // The entry is open; the owner binds it and follows its changes.
    property bool isOpen: false
    readonly property HandoffCodeEntryModel model: HandoffCodeEntryModel {}
    // How long a change of what the entry shows takes, in milliseconds.
    readonly property int changeDuration: 150
    // What the entry shows now; the one it showed before fades out meanwhile.
    readonly property Item current: {
        if (!isOpen)
            return prompt
        if (model.isSaved)
            return saved
        return form
    }
    // True while one content gives way to another.
    readonly property bool isChanging: resize.running || promptFade.running || savedFade.running
                                       || formFade.running

    implicitWidth: current.implicitWidth
    implicitHeight: current.implicitHeight
    // A taller content is uncovered as the entry grows instead of spilling over what is below.
    clip: resize.running

    Behavior on implicitHeight {
        NumberAnimation {
            id: resize

            duration: entry.changeDuration
            easing.type: Easing.OutQuad
        }
    }

    // The contents come and go at the pace of the entry's own size.
    component Fade: NumberAnimation {
        duration: entry.changeDuration
        easing.type: Easing.OutQuad
    }

    // Each content is shown while it is the current one or while it fades out.
    TextLink {
        id: prompt

        objectName: "handoff-prompt"
        anchors.horizontalCenter: parent.horizontalCenter
        opacity: entry.current === prompt ? 1 : 0
        visible: entry.current === prompt || opacity > 0
        text: qsTr("Got a code from your assistant?")
        onClicked: entry.isOpen = true

        Behavior on opacity { Fade { id: promptFade } }
    }

    Banner {
        id: saved

        objectName: "handoff-saved"
        width: parent.width
        opacity: entry.current === saved ? 1 : 0
        visible: entry.current === saved || opacity > 0
        message: qsTr("Code saved. We will use it when you sign in.")
        tone: BannerTone.Success
        Accessible.role: Accessible.StaticText
        Accessible.name: message

        Behavior on opacity { Fade { id: savedFade } }
    }

    ColumnLayout {
        id: form

        width: parent.width
        opacity: entry.current === form ? 1 : 0
        visible: entry.current === form || opacity > 0
        spacing: 10

        Behavior on opacity { Fade { id: formFade } }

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

import QtQuick
import Pelfin

// Hands an invitation on: the code large enough to read out, copied by a click anywhere on its
// box or by the copy button, and the link shared as a mail the desktop's mail program fills in
// (subject, message, code and link). A link that does not parse leaves the share button out; the
// code still copies. The caller supplies every text, translated.
FitsContent {
    id: sheet

    property string code
    property string url
    property string heading
    property string linkHint
    property string shareSubject
    property string shareMessage
    // An extra line under the hint; none when empty.
    property string usesNote
    readonly property string shareMail: FriendGroupRules.inviteMail(shareSubject, shareMessage, code,
                                                                 url)
    readonly property string shareText: FriendGroupRules.inviteMessage(shareMessage, code, url)

    signal closeRequested()

    objectName: "invite-share-sheet"
    implicitWidth: 420
    implicitHeight: column.implicitHeight
    Sheet.cancelTitle: SheetClose.Done

    InviteCodeCopy {
        id: copier
    }
    InviteCodeCopy {
        id: messageCopier
    }
    DesktopHandover {
        id: handover
    }

    Column {
        id: column

        x: 20
        width: sheet.width - 40
        topPadding: 20
        bottomPadding: 20
        spacing: 18

        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: sheet.heading
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 17
            font.bold: true
            color: Theme.palette.text
            Accessible.role: Accessible.Heading
            Sheet.title: text
        }
        Rectangle {
            objectName: "invite-share-code-box"
            width: parent.width
            height: codeText.implicitHeight + 36
            radius: 16
            color: Theme.palette.fieldFill
            readonly property bool speaksForContent: true
            Accessible.role: Accessible.Button
            Accessible.name: sheet.code
            Accessible.description: qsTr("Copies the code")
            Accessible.onPressAction: copier.copy(sheet.code)

            Text {
                id: codeText
                objectName: "invite-share-code"
                anchors.centerIn: parent
                text: sheet.code
                textFormat: Text.PlainText
                font.family: "monospace"
                font.pixelSize: 28
                font.bold: true
                font.letterSpacing: 4
                color: Theme.palette.brand
            }
            MouseArea {
                objectName: "invite-share-code-tap"
                anchors.fill: parent
                cursorShape: Qt.PointingHandCursor
                onClicked: copier.copy(sheet.code)
            }
        }
        Text {
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            text: sheet.linkHint
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 11
            color: Theme.palette.secondaryText
        }
        Text {
            objectName: "invite-share-uses"
            width: parent.width
            visible: sheet.usesNote.length > 0
            horizontalAlignment: Text.AlignHCenter
            text: sheet.usesNote
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 11
            font.weight: Font.DemiBold
            color: Theme.palette.text
        }
        PrimaryActionButton {
            objectName: "invite-share-link"
            width: parent.width
            visible: sheet.shareMail.length > 0
            symbol: "square.and.arrow.up"
            text: qsTr("Share link")
            onClicked: handover.composeMail(sheet.shareMail)
        }
        // No mail application took the invite: say so, and offer its text to paste elsewhere.
        Column {
            objectName: "invite-share-failed"
            width: parent.width
            visible: handover.failed
            spacing: 6

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: qsTr("No mail application opened the invite. Copy it to share it another way.")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 11
                color: Theme.palette.danger
            }
            TextLink {
                objectName: "invite-share-copy-message"
                anchors.horizontalCenter: parent.horizontalCenter
                text: messageCopier.copied ? qsTr("Invite copied") : qsTr("Copy invite")
                font.pixelSize: 11
                onClicked: messageCopier.copy(sheet.shareText)
            }
        }
        Item {
            width: parent.width
            height: copyButton.implicitHeight

            MouseArea {
                id: copyButton
                objectName: "invite-share-copy"
                anchors.horizontalCenter: parent.horizontalCenter
                implicitWidth: copyLabel.implicitWidth + 16
                implicitHeight: copyLabel.implicitHeight + 12
                width: implicitWidth
                height: implicitHeight
                cursorShape: Qt.PointingHandCursor
                activeFocusOnTab: true
                readonly property bool speaksForContent: true
                Accessible.role: Accessible.Button
                Accessible.name: copier.copied ? qsTr("Code copied") : qsTr("Copy code")
                Accessible.onPressAction: copier.copy(sheet.code)
                Keys.onSpacePressed: copier.copy(sheet.code)
                onClicked: copier.copy(sheet.code)

                Row {
                    id: copyLabel
                    anchors.centerIn: parent
                    spacing: 6

                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: copier.copied ? "checkmark.circle.fill" : "doc.on.doc"
                        color: copyText.color
                    }
                    Text {
                        id: copyText
                        objectName: "invite-share-copy-label"
                        text: copier.copied ? qsTr("Copied") : qsTr("Copy code")
                        textFormat: Text.PlainText
                        font.pixelSize: 13
                        color: copier.copied ? Theme.palette.brand : Theme.palette.secondaryText
                    }
                }
            }
        }
    }
}

import QtQuick
import Pelfin

// The consent to compare progress with friends: the disclosure the friend-group model loaded,
// filled in when it arrives, and the answer sent through the model.
ConsentDisclosureSheet {
    id: sheet

    required property FriendGroupsViewModel groups

    objectName: "friend-group-consent"
    acceptTitle: qsTr("Turn on friend groups")
    form: FriendGroupConsentForm {
        groups: sheet.groups
    }
}

import QtQuick
import Pelfin

// Asks for the consent that shared features need, until the sheet with the disclosure itself
// takes this place: a title, the accept button under the caller's title, and "Not now". Either
// answer is handed to the caller, then the sheet closes.
FitsContent {
    id: sheet

    // The disclosure record to show; none while it is not loaded.
    property var disclosure: null
    property string acceptTitle

    signal answered(bool granted)
    signal closeRequested()

    objectName: "consent-disclosure-sheet"
    implicitWidth: 420
    implicitHeight: column.implicitHeight
    Sheet.cancelTitle: SheetClose.Cancel

    Column {
        id: column

        x: 20
        width: sheet.width - 40
        topPadding: 20
        bottomPadding: 20
        spacing: 16

        Text {
            objectName: "consent-disclosure-title"
            width: parent.width
            text: qsTr("Share with others")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 17
            font.bold: true
            color: Theme.palette.text
            Accessible.role: Accessible.Heading
        }
        PrimaryActionButton {
            objectName: "consent-disclosure-accept"
            width: parent.width
            text: sheet.acceptTitle
            onClicked: {
                sheet.answered(true)
                sheet.closeRequested()
            }
        }
        DialogButton {
            objectName: "consent-disclosure-decline"
            anchors.horizontalCenter: parent.horizontalCenter
            text: qsTr("Not now")
            onClicked: {
                sheet.answered(false)
                sheet.closeRequested()
            }
        }
    }
}

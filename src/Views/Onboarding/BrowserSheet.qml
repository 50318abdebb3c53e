import QtQuick
import Pelfin

// A page of the service in the user's browser, as a sheet: present it with SheetHost and close
// the sheet on closeRequested. While the page is awaited back it says so and offers Cancel; the
// sheet brings its own way out, so the chrome adds no close button.
Item {
    id: sheet

    property alias url: model.url
    property alias returnsToApp: model.returnsToApp
    property alias callbackHost: model.callbackHost
    property alias endedWithoutLink: model.endedWithoutLink
    readonly property alias model: model

    signal closeRequested()

    objectName: "browser-sheet"
    implicitWidth: 420
    implicitHeight: column.implicitHeight + 2 * 48
    Sheet.closesItself: true
    Sheet.fittedHeight: implicitHeight

    BrowserSheetModel {
        id: model
        onCloseRequested: sheet.closeRequested()
    }

    AppBackground {
        anchors.fill: parent
        columns: ScreenColumns.Readable

        Column {
            id: column
            anchors.centerIn: parent
            spacing: 16

            BusySpinner {
                objectName: "browser-sheet-spinner"
                anchors.horizontalCenter: parent.horizontalCenter
                running: sheet.visible
            }
            Text {
                objectName: "browser-sheet-message"
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Continue in the browser window.")
                Accessible.role: Accessible.Heading
                Sheet.title: text
                textFormat: Text.PlainText
                font.pixelSize: 13
                font.weight: Font.Medium
                color: Theme.palette.text
            }
            TextLink {
                objectName: "browser-sheet-cancel"
                Sheet.closesSheet: true
                anchors.horizontalCenter: parent.horizontalCenter
                text: qsTr("Cancel")
                color: Theme.palette.brand
                onClicked: model.cancel()
            }
        }
    }
}

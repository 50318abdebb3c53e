import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The exported file shown read-only, with the way to open it in the application the desktop
// uses for it.
Item {
    id: preview

    required property TransactionsScreen screen

    objectName: "export-preview"
    implicitWidth: 640
    implicitHeight: 520

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            Text {
                objectName: "export-preview-title"
                Layout.fillWidth: true
                text: preview.screen.exportedFileName
                textFormat: Text.PlainText
                elide: Text.ElideMiddle
                font.pixelSize: 15
                font.weight: Font.DemiBold
                color: Theme.palette.text
                Accessible.role: Accessible.Heading
            }
            DialogButton {
                objectName: "open-exported-file"
                text: qsTr("Open with default application")
                onClicked: preview.screen.openExportedFile()
            }
        }
        ScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            TextArea {
                objectName: "export-preview-text"
                readOnly: true
                selectByMouse: true
                text: preview.screen.exportedText
                textFormat: TextEdit.PlainText
                wrapMode: TextEdit.NoWrap
                font.family: "monospace"
                font.pixelSize: 11
                color: Theme.palette.text
                background: Rectangle {
                    radius: 8
                    color: Theme.palette.fieldFill
                }
            }
        }
    }
}

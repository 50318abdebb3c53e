import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The exported file shown read-only, with the ways to save a copy where the user chooses and to
// open it in the application the desktop uses for it; a hand-over that fails says so here.
Item {
    id: preview

    required property TransactionsScreen screen

    objectName: "export-preview"
    implicitWidth: 640
    implicitHeight: 520

    DesktopHandover {
        id: handover
    }
    FileSaveHandover {
        id: saving
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 16
        spacing: 12

        // The file's name whole, on a line of its own: the buttons beside it, which Spanish
        // words at length, would cut it.
        Text {
            objectName: "export-preview-title"
            Layout.fillWidth: true
            text: preview.screen.exportedFileName
            textFormat: Text.PlainText
            // A file name has no spaces to break at.
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            font.pixelSize: 15
            font.weight: Font.DemiBold
            color: Theme.palette.text
            Accessible.role: Accessible.Heading
            Sheet.title: text
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            DialogButton {
                objectName: "save-exported-file"
                text: qsTr("Save…")
                enabled: !saving.busy
                onClicked: saving.save(preview.screen.exportedFile, qsTr("Save Transactions"),
                                       preview.Window.window)
            }
            DialogButton {
                objectName: "open-exported-file"
                text: qsTr("Open with default application")
                onClicked: handover.openFile(preview.screen.exportedFile)
            }
        }
        // No application took the file: say so, and point to the other way out of the sheet.
        Text {
            id: openFailed

            objectName: "export-open-failed"
            Layout.fillWidth: true
            visible: handover.failed
            text: qsTr("No application opened the file. Save it to open it another way.")

            Announcer {
                text: openFailed.visible ? openFailed.text : ""
            }
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 11
            color: Theme.palette.danger
        }
        Text {
            objectName: "export-save-message"
            Layout.fillWidth: true
            visible: saving.message.length > 0
            text: saving.message

            Announcer {
                text: saving.message
            }
            textFormat: Text.PlainText
            // A path has no spaces to break at.
            wrapMode: Text.WrapAtWordBoundaryOrAnywhere
            font.pixelSize: 11
            color: saving.failed ? Theme.palette.danger : Theme.palette.secondaryText
        }
        ScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            // The text wraps at the view's width, so the view never scrolls sideways.
            contentWidth: availableWidth
            clip: true
            TextArea {
                objectName: "export-preview-text"
                readOnly: true
                selectByMouse: true
                text: preview.screen.exportedText
                textFormat: TextEdit.PlainText
                // A long line wraps, as a text viewer shows it, rather than running out of the
                // sheet.
                wrapMode: TextEdit.WrapAtWordBoundaryOrAnywhere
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

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The application's language: the system's, English or Spanish, with a check mark on the stored
// choice. Every click hands the row's language on, the marked row's too; the mark moves once the
// choice is stored.
Item {
    id: view

    // The bar's way back.
    signal closeRequested()

    objectName: "language-list"

    LanguagePickerModel {
        id: language
    }

    PushedBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Language")
        onDismissed: view.closeRequested()
    }

    AppBackground {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        columns: ScreenColumns.Readable

        Rectangle {
            x: 20
            y: 20
            width: parent.width - 40
            implicitHeight: rows.implicitHeight
            radius: 8
            color: Theme.palette.fieldFill
            clip: true

            Column {
                id: rows
                width: parent.width

                Repeater {
                    model: language.entries

                    AbstractButton {
                        id: row

                        required property int index
                        required property string tag
                        // The row's roles by name: the button's own text takes "text".
                        required property var model
                        readonly property bool isMarked: row.index === language.selectedIndex

                        objectName: "language-row-" + row.tag
                        text: row.model.text
                        width: rows.width
                        implicitHeight: 40
                        padding: 12
                        readonly property bool speaksForContent: true
                        Accessible.role: Accessible.Button
                        Accessible.name: row.text
                        Accessible.selected: row.isMarked
                        onClicked: language.choose(row.tag)

                        background: Item {
                            Rectangle {
                                visible: row.index > 0
                                anchors.top: parent.top
                                anchors.left: parent.left
                                anchors.right: parent.right
                                anchors.leftMargin: 12
                                height: 1
                                color: Theme.palette.fieldBorder
                            }
                            FocusRing {
                                shown: row.visualFocus
                                cornerRadius: 6
                            }
                        }
                        contentItem: RowLayout {
                            Text {
                                Layout.fillWidth: true
                                text: row.text
                                textFormat: Text.PlainText
                                font.pixelSize: 13
                                font.weight: Font.Medium
                                color: Theme.palette.text
                            }
                            Symbol {
                                objectName: "language-row-check"
                                visible: row.isMarked
                                name: "checkmark"
                                size: 14
                                color: Theme.palette.brand
                            }
                        }
                    }
                }
            }
        }
    }
}

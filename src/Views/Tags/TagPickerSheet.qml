pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin
import PelfinControls

// The tags of one transaction: every tag of the user, those on the transaction checked; a row
// puts its tag on or takes it off, and a new name is created and put on at once. The sheet stays
// open after each change; only its close button closes it.
Item {
    id: sheet

    // The section whose transaction is tagged; its chips follow every change made here.
    property TransactionTagsScreen transactionTags: null

    objectName: "tag-picker-sheet"
    implicitWidth: 460
    implicitHeight: 520

    TagPickerScreen {
        id: picker
        transactionTags: sheet.transactionTags
    }

    Component.onCompleted: picker.load()

    Rectangle {
        id: titleBar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 38
        color: Theme.palette.surface

        Text {
            anchors.centerIn: parent
            text: qsTr("Tags")
            textFormat: Text.PlainText
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: Theme.palette.text
            Accessible.role: Accessible.Heading
            Sheet.title: text
        }
    }

    AppBackground {
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        columns: ScreenColumns.Readable

        ScrollView {
            id: scroll
            anchors.fill: parent
            contentWidth: availableWidth
            // As OverflowScrollBar does; the view places its own bar.
            ScrollBar.vertical.policy: ScrollBar.vertical.size < 1 ? ScrollBar.AlwaysOn
                                                                   : ScrollBar.AlwaysOff

            ColumnLayout {
                x: 24
                y: 24
                width: scroll.availableWidth - 48
                spacing: 16

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 10

                    AppTextField {
                        id: nameField
                        objectName: "tag-picker-new-name"
                        Layout.fillWidth: true
                        placeholder: qsTr("New tag")
                        accessibilityName: qsTr("New tag name")
                        submitLabel: Qt.EnterKeyNext
                        text: picker.newName
                        onTextEdited: picker.newName = nameField.text
                    }
                    PlainButton {
                        objectName: "create-tag"
                        Layout.minimumWidth: 44
                        Layout.minimumHeight: 44
                        flat: true
                        enabled: picker.canAdd
                        text: qsTr("Add")
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        palette.buttonText: Theme.palette.brand
                        onClicked: picker.add()
                    }
                }

                FormRefusal {
                    objectName: "tag-picker-error"
                    Layout.fillWidth: true
                    visible: message.length > 0
                    message: picker.error
                }

                Text {
                    objectName: "tag-picker-empty"
                    Layout.fillWidth: true
                    visible: picker.state.phase === ScreenState.Empty
                    text: qsTr("Make your first tag above, such as a trip or a project.")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 11
                    color: Theme.palette.secondaryText
                }

                BusySpinner {
                    Layout.alignment: Qt.AlignHCenter
                    visible: picker.state.phase === ScreenState.Loading
                    running: visible
                }

                LoadFailure {
                    objectName: "tag-picker-failure"
                    Layout.fillWidth: true
                    visible: picker.state.phase === ScreenState.Failed
                    message: picker.state.message
                    onRetried: picker.state.retry()
                }

                RaisedCard {
                    objectName: "tag-picker-list"
                    Layout.fillWidth: true
                    Layout.bottomMargin: 24
                    visible: picker.state.phase === ScreenState.Ready
                    implicitHeight: tagColumn.implicitHeight

                    Column {
                        id: tagColumn
                        width: parent.width

                        Repeater {
                            id: tagRows
                            model: picker.tags

                            delegate: Column {
                                id: tagRow

                                required property int index
                                required property string id
                                required property string name
                                required property bool isSelected

                                width: tagColumn.width

                                AbstractButton {
                                    id: rowButton
                                    objectName: "tag-picker-row-" + tagRow.id
                                    width: parent.width
                                    implicitHeight: Math.max(48, implicitContentHeight)
                                    leftPadding: 16
                                    rightPadding: 16
                                    readonly property bool speaksForContent: true
                                    Accessible.name: tagRow.name
                                    Accessible.selected: tagRow.isSelected
                                    onClicked: picker.toggle(tagRow.id)
                                    background: Rectangle {
                                        color: rowButton.hovered ? Theme.palette.fieldFill
                                                              : "transparent"
                                    }
                                    contentItem: RowLayout {
                                        Text {
                                            Layout.fillWidth: true
                                            text: tagRow.name
                                            textFormat: Text.PlainText
                                            elide: Text.ElideRight
                                            font.pixelSize: 13
                                            font.weight: Font.Medium
                                            color: Theme.palette.text
                                        }
                                        Symbol {
                                            objectName: "tag-picker-check-" + tagRow.id
                                            visible: tagRow.isSelected
                                            name: "checkmark"
                                            size: 14
                                            color: Theme.palette.brand
                                        }
                                    }
                                }
                                Rectangle {
                                    visible: tagRow.index < tagRows.count - 1
                                    width: parent.width
                                    height: 1
                                    color: Theme.palette.fieldFill
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The tags of the transaction on its detail: a chip per tag with its remove button, "Add tag"
// for the picker, and the error of the last failed change. Changes of the same transaction made
// elsewhere reach the chips without a reload.
RaisedCard {
    id: section

    // The Transaction shown; the section takes the first one it is given.
    required property var transaction
    property SheetHost sheetHost: null

    objectName: "transaction-tags-section"
    implicitHeight: body.implicitHeight + 32

    TransactionTagsScreen {
        id: tags
        transaction: section.transaction
    }

    DataChangeObserver {
        onTransactionUpdated: transaction => tags.adopt(transaction)
    }

    ItemSheet {
        id: pickerSheet
        host: section.sheetHost
        content: TagPickerSheet {}
    }

    ColumnLayout {
        id: body
        x: 16
        y: 16
        width: section.width - 32
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            Text {
                Layout.fillWidth: true
                text: qsTr("Tags")
                textFormat: Text.PlainText
                font.pixelSize: 11
                color: Theme.palette.secondaryText
                Accessible.role: Accessible.Heading
            }
            AbstractButton {
                id: addButton
                objectName: "add-tag"
                Layout.minimumHeight: 44
                readonly property bool speaksForContent: true
                Accessible.name: qsTr("Add tag")
                onClicked: pickerSheet.open({ transactionTags: tags })
                contentItem: RowLayout {
                    spacing: 4
                    Symbol {
                        name: "plus"
                        size: 11
                        color: Theme.palette.brand
                    }
                    Text {
                        text: qsTr("Add tag")
                        textFormat: Text.PlainText
                        font.pixelSize: 11
                        font.weight: Font.DemiBold
                        color: Theme.palette.brand
                    }
                }
                background: Item {
                    FocusRing {
                        shown: addButton.visualFocus
                        cornerRadius: 6
                    }
                }
            }
        }

        FlowLayout {
            objectName: "transaction-tags-chips"
            Layout.fillWidth: true
            visible: tags.hasTags
            spacing: 8

            Repeater {
                model: tags.chips

                delegate: Rectangle {
                    id: chip

                    required property string id
                    required property string name
                    required property string removeLabel

                    objectName: "transaction-tag-chip-" + chip.id
                    implicitWidth: chipRow.implicitWidth + 18
                    implicitHeight: Math.max(36, chipRow.implicitHeight)
                    radius: height / 2
                    color: Theme.palette.fieldFill

                    RowLayout {
                        id: chipRow
                        x: 12
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 6
                        Text {
                            Layout.maximumWidth: Math.max(40, body.width - 72)
                            text: chip.name
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            font.pixelSize: 11
                            font.weight: Font.DemiBold
                            color: Theme.palette.text
                        }
                        AbstractButton {
                            id: removeButton
                            objectName: "remove-tag-" + chip.id
                            implicitWidth: 24
                            implicitHeight: 24
                            Accessible.name: chip.removeLabel
                            onClicked: tags.remove(chip.id)
                            contentItem: Item {
                                Symbol {
                                    anchors.centerIn: parent
                                    name: "xmark.circle.fill"
                                    size: 14
                                    color: Theme.palette.secondaryText
                                }
                            }
                            background: Item {
                                FocusRing {
                                    shown: removeButton.visualFocus
                                    cornerRadius: 12
                                }
                            }
                        }
                    }
                }
            }
        }
        Text {
            objectName: "transaction-tags-empty"
            visible: !tags.hasTags
            text: qsTr("No tags yet")
            textFormat: Text.PlainText
            font.pixelSize: 11
            color: Theme.palette.secondaryText
        }
        Text {
            objectName: "transaction-tags-error"
            Layout.fillWidth: true
            // The picker shows the same failure while it is open, and tells a reader of it.
            visible: text.length > 0 && pickerSheet.sheet === null
            text: tags.error
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 10
            color: Theme.palette.danger
        }
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin
import PelfinControls

// "Tag these": pick one of the user's tags or make a new one, see how many of the filtered
// transactions would get it, then tag them all. The sheet stays open after a run and shows what
// it did until the user closes it.
Item {
    id: sheet

    // The transactions screen whose filters, copied when the sheet opens, choose the
    // transactions.
    property TransactionsScreen filtersSource: null
    readonly property BulkTagScreen model: filtersSource ? filtersSource.makeBulkTagScreen(sheet)
                                                         : null

    objectName: "bulk-tag-sheet"
    implicitWidth: 520
    implicitHeight: 560

    onModelChanged: sheet.model?.load()

    Rectangle {
        id: titleBar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 38
        color: Theme.palette.surface

        Text {
            anchors.centerIn: parent
            text: qsTr("Tag these")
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
            ScrollBar.vertical.policy: ScrollBar.AsNeeded

            ColumnLayout {
                x: 24
                y: 24
                width: scroll.availableWidth - 48
                spacing: 18

                Text {
                    Layout.fillWidth: true
                    text: qsTr("Tags every transaction the current filters show. You will see how many first.")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    color: Theme.palette.secondaryText
                }

                RowLayout {
                    Layout.fillWidth: true
                    spacing: 10

                    AppTextField {
                        id: nameField
                        objectName: "bulk-tag-new-name"
                        Layout.fillWidth: true
                        placeholder: qsTr("New tag")
                        accessibilityName: qsTr("New tag name")
                        submitLabel: Qt.EnterKeyNext
                        text: sheet.model?.newName ?? ""
                        onTextEdited: if (sheet.model) sheet.model.newName = nameField.text
                    }
                    PlainButton {
                        objectName: "bulk-tag-add"
                        Layout.minimumWidth: 44
                        Layout.minimumHeight: 44
                        flat: true
                        enabled: sheet.model?.canAdd ?? false
                        text: qsTr("Add")
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        palette.buttonText: Theme.palette.brand
                        onClicked: sheet.model?.add()
                    }
                }

                RaisedCard {
                    objectName: "bulk-tag-list"
                    Layout.fillWidth: true
                    visible: tagRows.count > 0
                    implicitHeight: tagColumn.implicitHeight

                    Column {
                        id: tagColumn
                        width: parent.width

                        Repeater {
                            id: tagRows
                            model: sheet.model?.tags ?? null

                            delegate: Column {
                                id: tagRow

                                required property int index
                                required property string id
                                required property string name
                                required property bool isSelected

                                width: tagColumn.width

                                AbstractButton {
                                    id: rowButton
                                    objectName: "bulk-tag-row-" + tagRow.id
                                    width: parent.width
                                    implicitHeight: Math.max(48, implicitContentHeight)
                                    leftPadding: 16
                                    rightPadding: 16
                                    readonly property bool speaksForContent: true
                                    Accessible.name: tagRow.name
                                    Accessible.selected: tagRow.isSelected
                                    onClicked: sheet.model?.select(tagRow.id)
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
                                            objectName: "bulk-tag-check"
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
                                    color: Theme.palette.fieldBorder
                                }
                            }
                        }
                    }
                }

                // The preview area: a spinner while previewing, else the run's result, else the
                // preview's sentence.
                Item {
                    Layout.fillWidth: true
                    implicitHeight: previewing.visible ? previewing.implicitHeight
                                                       : previewText.implicitHeight
                    visible: (sheet.model?.isPreviewing ?? false)
                             || (sheet.model?.resultText.length ?? 0) > 0
                             || (sheet.model?.previewText.length ?? 0) > 0

                    BusySpinner {
                        id: previewing
                        objectName: "bulk-tag-previewing"
                        visible: sheet.model?.isPreviewing ?? false
                        running: visible
                    }
                    Text {
                        id: previewText
                        readonly property bool showsResult: (sheet.model?.resultText.length ?? 0)
                                                            > 0
                        objectName: showsResult ? "bulk-tag-result" : "bulk-tag-preview"
                        width: parent.width
                        visible: !previewing.visible
                        text: showsResult ? sheet.model?.resultText ?? ""
                                          : sheet.model?.previewText ?? ""
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 12
                        font.weight: showsResult ? Font.DemiBold : Font.Normal
                        color: showsResult ? Theme.palette.brand : Theme.palette.text
                    }
                }

                FormRefusal {
                    objectName: "bulk-tag-error"
                    Layout.fillWidth: true
                    visible: message.length > 0
                    message: sheet.model?.error ?? ""
                }

                PrimaryActionButton {
                    id: applyButton
                    objectName: "bulk-tag-apply"
                    Layout.fillWidth: true
                    Layout.bottomMargin: 24
                    text: sheet.model?.applyTitle ?? ""
                    busy: sheet.model?.isApplying ?? false
                    enabled: sheet.model?.canApply ?? false
                    opacity: enabled || busy ? 1 : 0.5
                    Sheet.isDefault: true
                    onClicked: sheet.model?.apply()
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin
import PelfinControls

// Changes one transaction's category: one of the budget categories, the bank's own category for
// a transaction changed before, and optionally a rule for the merchant. A saved change is handed
// to the caller through `saved`, once, and then the sheet asks to close. The sheet's "Cancel"
// closes it at any time; a save already running still finishes and is announced.
Item {
    id: sheet

    // The Transaction to change.
    required property var transaction

    // The RecategoriseResponse of the save.
    signal saved(var response)
    signal closeRequested()

    objectName: "change-category-sheet"
    implicitWidth: 460
    implicitHeight: 640
    Sheet.cancelTitle: SheetClose.Cancel

    ChangeCategory {
        id: change
        transaction: sheet.transaction
        onSaved: {
            sheet.saved(change.savedResponse())
            sheet.closeRequested()
        }
    }

    Text {
        id: navigationTitle
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        height: 38
        verticalAlignment: Text.AlignVCenter
        text: qsTr("Change category")
        textFormat: Text.PlainText
        font.pixelSize: 15
        font.weight: Font.DemiBold
        color: Theme.palette.text
        Accessible.role: Accessible.Heading
        Sheet.title: text
    }

    AppBackground {
        anchors.top: navigationTitle.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        columns: ScreenColumns.Readable

        // The categories scroll over Save, which stays in sight below them.
        Flickable {
            id: scroller
            anchors.top: parent.top
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: footer.top
            anchors.bottomMargin: 8
            contentWidth: width
            contentHeight: column.implicitHeight + 32
            clip: true
            boundsBehavior: contentHeight > height ? Flickable.DragAndOvershootBounds
                                                   : Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {
                policy: ScrollBar.AsNeeded
            }

            // Opens on the transaction's category, however far down the list it lies: followed as
            // the list is laid out, until the user scrolls.
            property bool followsChoice: true
            function showChoice() {
                const row = picker.chosenRow()
                if (!followsChoice || !row || row.height <= 0)
                    return
                const bottom = row.mapToItem(contentItem, 0, row.height).y + 16
                if (bottom > contentY + height)
                    contentY = Math.max(0, Math.min(bottom - height, contentHeight - height))
            }
            onMovementStarted: followsChoice = false
            // Qt 6.4 describes Qt.callLater to the QML tools as a value, not as the method it is.
            onHeightChanged: Qt.callLater(showChoice) // qmllint disable type
            onContentHeightChanged: Qt.callLater(showChoice) // qmllint disable type

            ColumnLayout {
                id: column
                x: 24
                y: 16
                width: scroller.width - 48
                spacing: 20

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4
                    Text {
                        objectName: "change-category-title"
                        Layout.fillWidth: true
                        text: change.title
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 17
                        font.weight: Font.Bold
                        color: Theme.palette.text
                    }
                    Text {
                        objectName: "change-category-bank-calls-this"
                        Layout.fillWidth: true
                        visible: text.length > 0
                        text: change.bankCallsThis
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 11
                        color: Theme.palette.secondaryText
                    }
                }

                AbstractButton {
                    id: bankRow
                    objectName: "use-bank-category"
                    Layout.fillWidth: true
                    visible: change.offersBankCategory
                    Accessible.role: Accessible.Button
                    Accessible.name: qsTr("Use my bank's category")
                    Accessible.selected: change.isBankCategoryChosen
                    onClicked: change.chooseBankCategory()
                    padding: 16
                    contentItem: RowLayout {
                        spacing: 12
                        Symbol {
                            name: "arrow.uturn.backward.circle.fill"
                            size: 20
                            color: Theme.palette.brand
                            Accessible.ignored: true
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            Layout.rightMargin: 8
                            spacing: 2
                            Text {
                                Layout.fillWidth: true
                                text: qsTr("Use my bank's category")
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font.pixelSize: 13
                                font.weight: Font.DemiBold
                                color: Theme.palette.text
                            }
                            Text {
                                objectName: "use-bank-category-name"
                                Layout.fillWidth: true
                                visible: text.length > 0
                                text: change.bankCategory
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font.pixelSize: 10
                                color: Theme.palette.secondaryText
                            }
                        }
                        Symbol {
                            objectName: "use-bank-category-check"
                            visible: change.isBankCategoryChosen
                            name: "checkmark"
                            size: 14
                            color: Theme.palette.brand
                        }
                    }
                    background: RaisedCard {
                        cornerRadius: 16
                    }
                }

                CategoryPicker {
                    id: picker
                    Layout.fillWidth: true
                    selection: change.selection
                    onPicked: category => change.pick(category)
                }

                RaisedCard {
                    objectName: "merchant-rule"
                    Layout.fillWidth: true
                    visible: change.model?.canSaveRule ?? false
                    implicitHeight: ruleContent.implicitHeight + 32
                    cornerRadius: 16
                    ColumnLayout {
                        id: ruleContent
                        x: 16
                        y: 16
                        width: parent.width - 32
                        spacing: 6
                        PlainSwitch {
                            objectName: "always-for-merchant"
                            Layout.fillWidth: true
                            text: change.ruleTitle
                            font.pixelSize: 13
                            font.weight: Font.DemiBold
                            palette.highlight: Theme.palette.brand
                            checked: change.model?.alwaysForMerchant ?? false
                            onToggled: {
                                if (change.model)
                                    change.model.alwaysForMerchant = checked
                            }
                        }
                        Text {
                            Layout.fillWidth: true
                            text: change.ruleDetail
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: 10
                            color: Theme.palette.secondaryText
                        }
                    }
                }
            }
        }

        ColumnLayout {
            id: footer
            anchors.bottom: parent.bottom
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.leftMargin: 24
            anchors.rightMargin: 24
            anchors.bottomMargin: 16
            spacing: 12

            FormRefusal {
                objectName: "change-category-error"
                Layout.fillWidth: true
                message: change.model?.error ?? ""
            }

            PrimaryActionButton {
                id: saveButton
                objectName: "change-category-save"
                Layout.fillWidth: true
                text: qsTr("Save")
                tint: Theme.palette.brand
                busy: change.model?.isSaving ?? false
                enabled: change.model?.canSave ?? false
                opacity: saveButton.enabled || saveButton.busy ? 1 : 0.5
                Sheet.isDefault: true
                onClicked: change.save()
            }
        }
    }
}

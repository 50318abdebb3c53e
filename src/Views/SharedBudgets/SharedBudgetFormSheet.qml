import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// Creates a shared budget in the user's list, or edits the one a detail screen shows: name,
// category, limit, period and, for several people, the split. It closes itself once the model
// reports success; a failure shows in the banner and keeps everything typed.
// (No ComponentBehavior: Bound here: the bar goes through a Loader, which Qt 6.4 refuses bound
// components.)
Item {
    id: sheet

    // Create mode: the list to create in. Edit mode: the detail screen of the budget.
    property SharedBudgetsViewModel budgets: null
    property SharedBudgetDetailScreen detailScreen: null

    signal closeRequested()
    // The new budget's id, after the sheet has asked to close.
    signal created(string budgetId)

    objectName: "shared-budget-form"
    implicitWidth: 520
    implicitHeight: 720
    Sheet.cancelTitle: SheetClose.Cancel

    SharedBudgetForm {
        id: form
        onCloseRequested: sheet.closeRequested()
        onCreated: budgetId => sheet.created(budgetId)
    }
    Component.onCompleted: {
        if (sheet.detailScreen)
            form.startEdit(sheet.detailScreen)
        else
            form.startCreate(sheet.budgets)
    }

    component Note: Text {
        textFormat: Text.PlainText
        font.pixelSize: 10
        color: Theme.palette.secondaryText
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    component LockedRow: Rectangle {
        id: locked
        property string symbol
        property string label
        radius: 12
        color: Qt.alpha(Theme.palette.fieldBorder, 0.35)
        readonly property bool speaksForContent: true
        Accessible.role: Accessible.StaticText
        Accessible.name: label
        Accessible.description: qsTr("Cannot be changed")

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: 16
            anchors.rightMargin: 16
            spacing: 10
            Symbol {
                name: locked.symbol
                color: Theme.palette.secondaryText
                horizontalAlignment: Text.AlignHCenter
                Layout.preferredWidth: 20
            }
            Text {
                text: locked.label
                textFormat: Text.PlainText
                font.pixelSize: 13
                color: Theme.palette.text
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
            Symbol {
                name: "lock.fill"
                size: 12
                color: Theme.palette.secondaryText
            }
        }
    }

    Text {
        id: title
        objectName: "shared-budget-form-title"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        height: 38
        verticalAlignment: Text.AlignVCenter
        text: form.isEditing ? qsTr("Edit shared budget") : qsTr("New shared budget")
        textFormat: Text.PlainText
        font.pixelSize: 15
        font.weight: Font.DemiBold
        color: Theme.palette.text
        Accessible.role: Accessible.Heading
        Sheet.title: text
    }

    AppBackground {
        anchors.top: title.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        columns: ScreenColumns.Readable

        PinnedActionBar {
            anchors.fill: parent
            // qmllint disable unqualified
            bar: Component {
                PrimaryActionButton {
                    objectName: "shared-budget-save"
                    text: form.isEditing ? qsTr("Save") : qsTr("Create budget")
                    tint: Theme.palette.brand
                    busy: form.isBusy
                    enabled: form.canSave
                    opacity: form.canSave || form.isBusy ? 1 : 0.5
                    Sheet.isDefault: true
                    onClicked: form.save()
                }
            }
            // qmllint enable unqualified

            Flickable {
                id: scroller
                objectName: "shared-budget-form-scroll"
                anchors.fill: parent
                contentWidth: width
                contentHeight: fields.implicitHeight + 48
                clip: true
                boundsBehavior: contentHeight > height ? Flickable.DragAndOvershootBounds
                                                       : Flickable.StopAtBounds
                ScrollBar.vertical: OverflowScrollBar {}

                ColumnLayout {
                    id: fields
                    x: 24
                    y: 24
                    width: scroller.width - 48
                    spacing: 24

                    FormRefusal {
                        objectName: "shared-budget-form-error"
                        visible: form.error.length > 0
                        message: form.error
                        Layout.fillWidth: true
                    }
                    ColumnLayout {
                        spacing: 8
                        Layout.fillWidth: true
                        FormSectionHeader { text: qsTr("Name") }
                        AppTextField {
                            objectName: "shared-budget-name"
                            placeholder: qsTr("Household groceries")
                            accessibilityName: qsTr("Budget name")
                            submitLabel: Qt.EnterKeyNext
                            autofocuses: true
                            text: form.name
                            error: form.nameMessage.length > 0 ? form.nameMessage : undefined
                            Layout.fillWidth: true
                            onTextEdited: form.name = text
                        }
                    }
                    ColumnLayout {
                        spacing: 8
                        Layout.fillWidth: true
                        FormSectionHeader { text: qsTr("Category") }
                        // Either control, in one place of the column: the layout never sees
                        // them come and go.
                        Item {
                            implicitHeight: 48
                            Layout.fillWidth: true
                            LockedRow {
                                objectName: "shared-budget-category-locked"
                                anchors.fill: parent
                                visible: form.isEditing
                                symbol: form.categorySymbol
                                label: form.categoryLabel
                            }
                            RaisedCard {
                                anchors.fill: parent
                                visible: !form.isEditing
                                cornerRadius: 12

                                AbstractButton {
                                    id: categoryButton
                                    objectName: "shared-budget-category"
                                    anchors.fill: parent
                                    readonly property bool speaksForContent: true
                                    Accessible.name: form.categoryLabel
                                    background: null
                                    contentItem: RowLayout {
                                        spacing: 10
                                        Symbol {
                                            name: form.categorySymbol
                                            color: Theme.palette.brand
                                            horizontalAlignment: Text.AlignHCenter
                                            Layout.leftMargin: 16
                                            Layout.preferredWidth: 20
                                        }
                                        Text {
                                            text: form.categoryLabel
                                            textFormat: Text.PlainText
                                            font.pixelSize: 13
                                            color: Theme.palette.text
                                            elide: Text.ElideRight
                                            Layout.fillWidth: true
                                        }
                                        Symbol {
                                            name: "chevron.up.chevron.down"
                                            size: 12
                                            color: Theme.palette.secondaryText
                                            Layout.rightMargin: 16
                                        }
                                    }
                                    onClicked: categoryMenu.popup(categoryButton, 0,
                                                                  categoryButton.height)
                                }
                                AppMenu {
                                    id: categoryMenu
                                    Instantiator {
                                        model: form.categoryChoices
                                        delegate: AppMenuEntry {
                                            required property string key
                                            required property string title
                                            required property string symbol
                                            objectName: "shared-budget-category-" + key
                                            text: title
                                            // qmllint disable unqualified
                                            onTriggered: form.category = key
                                            // qmllint enable unqualified
                                        }
                                        onObjectAdded: (index, entry) => categoryMenu.insertItem(index, entry)
                                        onObjectRemoved: (index, entry) => categoryMenu.removeItem(entry)
                                    }
                                }
                            }
                        }
                    }
                    ColumnLayout {
                        spacing: 8
                        Layout.fillWidth: true
                        FormSectionHeader { text: qsTr("Limit") }
                        AppTextField {
                            objectName: "shared-budget-limit"
                            placeholder: "0"
                            accessibilityName: qsTr("Limit")
                            keyboardType: UIKeyboardType.DecimalPad
                            submitLabel: Qt.EnterKeyNext
                            text: form.limitText
                            Layout.fillWidth: true
                            onTextEdited: form.limitText = text
                        }
                        Note {
                            objectName: "shared-budget-currency-note"
                            text: form.currencyNote
                        }
                    }
                    ColumnLayout {
                        spacing: 8
                        Layout.fillWidth: true
                        FormSectionHeader { text: qsTr("Period") }
                        Item {
                            implicitHeight: form.isEditing ? 48 : periodPicker.implicitHeight
                            Layout.fillWidth: true
                            LockedRow {
                                objectName: "shared-budget-period-locked"
                                anchors.fill: parent
                                visible: form.isEditing
                                symbol: "calendar"
                                label: form.periodLabel
                            }
                            GlassSegmentedPicker {
                                id: periodPicker
                                anchors.fill: parent
                                visible: !form.isEditing
                                identifier: ""
                                label: qsTr("Period")
                                options: form.periodChoices
                                selection: form.period
                                onChosen: option => form.period = option
                            }
                        }
                    }
                    Note {
                        objectName: "shared-budget-locked-note"
                        visible: form.isEditing
                        text: qsTr("The category, period and currency cannot change. To change them, delete this budget and start a new one.")
                    }
                    ColumnLayout {
                        objectName: "shared-budget-split"
                        visible: form.showsSplit
                        spacing: 8
                        Layout.fillWidth: true
                        FormSectionHeader { text: qsTr("Split") }
                        SharedBudgetSplitEditor {
                            model: form.split
                            Layout.fillWidth: true
                        }
                        Note {
                            objectName: "shared-budget-split-note"
                            text: form.splitWasReset
                                  ? qsTr("Someone joined or left while you were editing, so the split went back to equal. Check it before you save.")
                                  : qsTr("When someone joins or leaves, the split goes back to equal.")
                            color: form.splitWasReset ? Theme.palette.warning
                                                      : Theme.palette.secondaryText
                        }
                    }
                }
            }
        }
    }
}

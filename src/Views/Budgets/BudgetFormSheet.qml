import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// Sets up a spending budget for one category: new, from a suggestion (`prefill`), or replanning
// an existing budget (`editing`), which creates a new budget for the same category. The game
// model creates the budget and lists it; the sheet then asks to close. "Cancel" closes it at any
// time; a save already running still creates the budget.
Item {
    id: sheet

    required property GamificationViewModel vm
    // The CategoryBudget being replanned, or null.
    property var editing: null
    // The BudgetSuggestion the sheet was opened from, or null.
    property var prefill: null
    // The category a new budget starts on; empty for the form's own choice.
    property string initialCategory

    readonly property BudgetForm form: BudgetScreens.form(sheet.vm, sheet.editing, sheet.prefill,
                                                          sheet)

    signal closeRequested()

    objectName: "budget-form-sheet"
    implicitWidth: 520
    implicitHeight: 720
    Sheet.cancelTitle: SheetClose.Cancel

    Component.onCompleted: {
        if (initialCategory.length > 0)
            form.category = initialCategory
        form.appear()
    }

    Connections {
        target: sheet.form
        function onSaved() { sheet.closeRequested() }
    }

    Text {
        id: navigationTitle
        objectName: "budgetForm.title"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        height: 38
        verticalAlignment: Text.AlignVCenter
        text: sheet.form.isReplan ? qsTr("Replan Budget") : qsTr("New Budget")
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

        PinnedActionBar {
            anchors.fill: parent
            bar: actionBar

            Flickable {
                id: scroller
                objectName: "budgetForm.scroll"
                anchors.fill: parent
                contentWidth: width
                contentHeight: fields.implicitHeight + 48
                clip: true
                boundsBehavior: contentHeight > height ? Flickable.DragAndOvershootBounds
                                                       : Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {
                    policy: ScrollBar.AsNeeded
                }
                ColumnLayout {
                    id: fields
                    y: 24
                    width: scroller.width
                    spacing: 28

                    FormRefusal {
                        objectName: "budgetForm.error"
                        Layout.fillWidth: true
                        Layout.leftMargin: 24
                        Layout.rightMargin: 24
                        visible: sheet.form.error !== ""
                        message: sheet.form.error
                    }

                    ColumnLayout {
                        objectName: "budgetForm.suggestions"
                        Layout.fillWidth: true
                        visible: !sheet.form.isReplan && sheet.form.suggestionChips.count > 0
                        spacing: 10

                        FormSectionHeader {
                            Layout.leftMargin: 24
                            text: qsTr("Suggestions")
                        }
                        Flickable {
                            Layout.fillWidth: true
                            implicitHeight: chipRow.implicitHeight
                            contentWidth: chipRow.implicitWidth + 48
                            flickableDirection: Flickable.HorizontalFlick
                            boundsBehavior: Flickable.StopAtBounds
                            clip: true

                            Row {
                                id: chipRow
                                x: 24
                                spacing: 10

                                Repeater {
                                    model: sheet.form.suggestionChips

                                    AbstractButton {
                                        id: chip

                                        required property string category
                                        required property string name
                                        required property string amount
                                        required property bool isSelected

                                        objectName: "budgetForm.suggestion." + category
                                        implicitWidth: chipText.implicitWidth + 28
                                        implicitHeight: chipText.implicitHeight + 20
                                        readonly property bool speaksForContent: true
                                        Accessible.role: Accessible.Button
                                        Accessible.name: name + ", " + amount
                                        // This file's ids, which the tools cannot resolve in its components: those handed to
                                        // other files cannot be bound, so the file cannot declare ComponentBehavior: Bound.
                                        // qmllint disable unqualified
                                        onClicked: sheet.form.applySuggestion(category)
                                        // qmllint enable unqualified

                                        background: Rectangle {
                                            radius: 10
                                            antialiasing: true
                                            color: chip.isSelected ? Theme.palette.brand
                                                                   : Theme.palette.fieldFill
                                            border.width: 1
                                            border.color: chip.isSelected
                                                          ? "transparent" : Theme.palette.fieldBorder
                                            FocusRing {
                                                shown: chip.visualFocus
                                                cornerRadius: 10
                                            }
                                        }
                                        contentItem: Item {}

                                        Column {
                                            id: chipText
                                            x: 14
                                            y: 10
                                            spacing: 2

                                            Text {
                                                text: chip.name
                                                textFormat: Text.PlainText
                                                font.pixelSize: 11
                                                font.weight: Font.DemiBold
                                                color: chip.isSelected ? Theme.palette.surface
                                                                       : Theme.palette.text
                                            }
                                            Text {
                                                text: chip.amount
                                                textFormat: Text.PlainText
                                                font.pixelSize: 10
                                                color: chip.isSelected
                                                       ? Qt.alpha(Theme.palette.surface, 0.7)
                                                       : Theme.palette.secondaryText
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.leftMargin: 24
                        Layout.rightMargin: 24
                        spacing: 8

                        FormSectionHeader {
                            text: qsTr("Category")
                        }
                        AbstractButton {
                            id: categoryButton
                            objectName: "budgetForm.category"
                            Layout.fillWidth: true
                            implicitHeight: categoryRow.implicitHeight + 28
                            enabled: !sheet.form.isReplan
                            readonly property bool speaksForContent: true
                            Accessible.role: Accessible.ComboBox
                            Accessible.name: qsTr("Category") + ", "
                                             + sheet.form.categoryDisplayName
                            onClicked: categoryPopup.open()

                            background: Rectangle {
                                radius: 12
                                antialiasing: true
                                color: sheet.form.isReplan
                                       ? Qt.alpha(Theme.palette.fieldBorder, 0.5)
                                       : Theme.palette.fieldFill
                                FocusRing {
                                    shown: categoryButton.visualFocus
                                    cornerRadius: 12
                                }
                            }
                            contentItem: Item {}

                            RowLayout {
                                id: categoryRow
                                anchors.left: parent.left
                                anchors.right: parent.right
                                anchors.leftMargin: 16
                                anchors.rightMargin: 16
                                anchors.verticalCenter: parent.verticalCenter
                                spacing: 10

                                Symbol {
                                    Layout.preferredWidth: 20
                                    name: sheet.form.categorySymbol
                                    color: sheet.form.isReplan ? Theme.palette.secondaryText
                                                               : Theme.palette.brand
                                }
                                Text {
                                    objectName: "budgetForm.categoryName"
                                    Layout.fillWidth: true
                                    text: sheet.form.categoryDisplayName
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    font.pixelSize: 13
                                    color: Theme.palette.text
                                }
                                Symbol {
                                    name: sheet.form.isReplan ? "lock.fill"
                                                              : "chevron.up.chevron.down"
                                    size: 12
                                    color: Theme.palette.secondaryText
                                }
                            }

                            KeyboardPopup {
                                id: categoryPopup
                                title: qsTr("Category")
                                y: categoryButton.height + 4
                                width: categoryButton.width
                                height: Math.min(360, picker.implicitHeight + 2)
                                padding: 1
                                background: PopupSurface {}
                                onOpened: picker.focusSelection()

                                Flickable {
                                    anchors.fill: parent
                                    contentHeight: picker.implicitHeight
                                    clip: true
                                    boundsBehavior: Flickable.StopAtBounds

                                    CategoryPicker {
                                        id: picker
                                        width: parent.width
                                        selection: sheet.form.category
                                        onPicked: category => {
                                            sheet.form.category = category
                                            categoryPopup.close()
                                        }
                                    }
                                }
                            }
                        }
                    }

                    RowLayout {
                        Layout.fillWidth: true
                        Layout.leftMargin: 24
                        Layout.rightMargin: 24
                        visible: sheet.form.isReplan
                        spacing: 8

                        // Beside the note's first line, however many lines it wraps to.
                        Symbol {
                            Layout.alignment: Qt.AlignTop
                            Layout.topMargin: 1
                            name: "info.circle"
                            size: 13
                            color: Theme.palette.secondaryText
                        }
                        Text {
                            objectName: "budgetForm.replanNote"
                            Layout.fillWidth: true
                            text: qsTr("Replanning creates a new budget. Your current period history is preserved.")
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: 11
                            color: Theme.palette.secondaryText
                        }
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.leftMargin: 24
                        Layout.rightMargin: 24
                        spacing: 8

                        FormSectionHeader {
                            text: qsTr("Limit")
                        }
                        AppTextField {
                            objectName: "budgetForm.limit"
                            Layout.fillWidth: true
                            accessibilityName: qsTr("Limit")
                            placeholder: "0"
                            submitLabel: Qt.EnterKeyNext
                            autofocuses: true
                            text: sheet.form.amountText
                            onTextEdited: sheet.form.amountText = text
                        }
                    }

                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.leftMargin: 24
                        Layout.rightMargin: 24
                        spacing: 8

                        FormSectionHeader {
                            text: qsTr("Period")
                        }
                        GlassSegmentedPicker {
                            Layout.fillWidth: true
                            options: sheet.form.periodOptions
                            selection: sheet.form.periodType
                            label: qsTr("Period")
                            identifier: "budgetForm.period"
                            onChosen: option => sheet.form.changePeriod(option)
                        }
                    }

                    BudgetAlertsSection {
                        Layout.fillWidth: true
                        editor: sheet.form.alerts
                    }

                    Text {
                        objectName: "budgetForm.alertsElsewhere"
                        Layout.fillWidth: true
                        Layout.leftMargin: 24
                        Layout.rightMargin: 24
                        visible: sheet.form.isReplan
                        text: qsTr("You can also change alerts from the budget page, without replanning.")
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 11
                        color: Theme.palette.secondaryText
                    }
                }
            }
        }
    }

    Component {
        // qmllint disable unqualified
        id: actionBar

        ColumnLayout {
            spacing: 10

            RowLayout {
                Layout.alignment: Qt.AlignHCenter
                spacing: 12

                Capsule {
                    objectName: "budgetForm.rewardXP"
                    tint: Theme.palette.indigo
                    symbol: "star.fill"
                    text: qsTr("+%1 XP").arg(sheet.form.rewardAmount)
                }
                Capsule {
                    objectName: "budgetForm.rewardCoins"
                    tint: Theme.palette.warning
                    symbol: "bitcoinsign.circle.fill"
                    text: qsTr("+%n coins", "", sheet.form.rewardAmount)
                }
            }
            PrimaryActionButton {
                id: saveButton
                objectName: "budgetForm.save"
                Layout.fillWidth: true
                text: sheet.form.isReplan ? qsTr("Replace Budget") : qsTr("Add Budget")
                tint: Theme.palette.brand
                busy: sheet.form.isSaving
                enabled: !sheet.form.isSaving
                Sheet.isDefault: true
                onClicked: sheet.form.save()
            }
        // qmllint enable unqualified
        }
    }
}

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin
import PelfinControls

// The buffer and whether budgets are set aside, in one sheet. "Save" hands the form to the
// sheet's model, whose save outlives the sheet; the sheet closes once the opener has taken the
// saved answer, and Save stays disabled until then. A failed save keeps the sheet open with what
// was typed. "Cancel" sends nothing.
Item {
    id: sheet

    required property SafeToSpendSettingsSheetModel model
    readonly property SafeToSpendSettingsForm form: sheet.model.form

    signal closeRequested()

    objectName: "safe-to-spend-settings"
    implicitWidth: 460
    implicitHeight: bar.y + bar.height + body.implicitHeight + 48
    Sheet.cancelTitle: SheetClose.Cancel
    Sheet.fittedHeight: implicitHeight

    Connections {
        target: sheet.model
        function onFinished() { sheet.closeRequested() }
    }

    Item {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 38

        Text {
            anchors.centerIn: parent
            text: qsTr("Safe to Spend")
            textFormat: Text.PlainText
            font.pixelSize: 15
            font.weight: Font.DemiBold
            color: Theme.palette.text
            Accessible.role: Accessible.Heading
            Sheet.title: text
        }
        BarItem {
            id: saveButton
            objectName: "safe-to-spend-settings-save"
            anchors.right: parent.right
            anchors.rightMargin: 10
            anchors.verticalCenter: parent.verticalCenter
            enabled: !sheet.model.isSaving
            Sheet.isDefault: true
            text: qsTr("Save")
            Accessible.name: text
            contentItem: Text {
                text: saveButton.text
                textFormat: Text.PlainText
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: saveButton.enabled ? Theme.palette.brand : Theme.palette.secondaryText
            }
            onClicked: sheet.model.save()
        }
    }

    AppBackground {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        columns: ScreenColumns.Readable

        Flickable {
            id: scroller
            anchors.fill: parent
            contentWidth: width
            contentHeight: body.implicitHeight + 48
            clip: true
            boundsBehavior: contentHeight > height ? Flickable.DragAndOvershootBounds
                                                   : Flickable.StopAtBounds
            ScrollBar.vertical: OverflowScrollBar {}

            ColumnLayout {
                id: body
                x: 24
                y: 24
                width: scroller.width - 48
                spacing: 24

                FormRefusal {
                    objectName: "safe-to-spend-settings-error"
                    Layout.fillWidth: true
                    visible: message.length > 0
                    message: sheet.form.error
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 8

                    Text {
                        text: qsTr("Keep a buffer")
                        textFormat: Text.PlainText
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        color: Theme.palette.text
                    }
                    AppTextField {
                        objectName: "safe-to-spend-buffer"
                        Layout.fillWidth: true
                        placeholder: "0"
                        keyboardType: UIKeyboardType.DecimalPad
                        submitLabel: Qt.EnterKeyNext
                        autofocuses: true
                        prefix: sheet.model.currencySymbol
                        accessibilityName: sheet.model.amountFieldName
                        error: sheet.form.bufferError.length > 0 ? sheet.form.bufferError
                                                                 : undefined
                        text: sheet.form.bufferText
                        onTextEdited: sheet.form.bufferText = text
                    }
                    Note {
                        objectName: "safe-to-spend-other-currency"
                        visible: text.length > 0
                        text: sheet.form.savedInOtherCurrencyNote
                    }
                    Note {
                        text: qsTr("Money we never count as spendable. It stays in your balance no matter what. Enter 0 for no buffer.")
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 8

                    PlainSwitch {
                        objectName: "safe-to-spend-include-budgets"
                        Layout.fillWidth: true
                        palette.highlight: Theme.palette.brand
                        text: qsTr("Account for budgets")
                        font.pixelSize: 13
                        font.weight: Font.DemiBold
                        checked: sheet.form.includeBudgets
                        onToggled: sheet.form.includeBudgets = checked
                    }
                    Note {
                        text: qsTr("Sets aside what's left of your budgets for the days until payday, so safe to spend is truly yours to spend.")
                    }
                }
            }
        }
    }

    // A quiet explanation, never cut.
    component Note: Text {
        Layout.fillWidth: true
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 10
        color: Theme.palette.secondaryText
    }
}

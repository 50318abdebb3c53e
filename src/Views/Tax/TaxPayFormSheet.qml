import QtQuick
import QtQuick.Layouts
import Pelfin

// One pay as the user types it: its date, what was earned and, optionally, who paid. Saving hands
// the entry to the pays screen, which answers with a message to show or the sheet closes; Return
// saves too, once at a time. "Cancel" drops the entry. Not bound: the pinned bar loads its button
// from this file, and Qt 6.4's Loader refuses bound components.
Item {
    id: sheet

    required property TaxPaysScreen screen
    // The pay being changed; empty for a new pay.
    property string payId

    signal closeRequested()

    objectName: "tax-pay-form"
    implicitWidth: 480
    implicitHeight: 560
    Sheet.cancelTitle: SheetClose.Cancel

    TaxPayForm {
        id: form
        screen: sheet.screen
        payId: sheet.payId
        onCloseRequested: sheet.closeRequested()
    }

    component Caption: Text {
        textFormat: Text.PlainText
        font.pixelSize: 11
        font.weight: Font.DemiBold
        font.letterSpacing: 0.6
        font.capitalization: Font.AllUppercase
        color: Theme.palette.secondaryText
    }

    Text {
        id: navigationTitle
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        height: 38
        verticalAlignment: Text.AlignVCenter
        text: form.title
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
                anchors.fill: parent
                contentWidth: width
                contentHeight: fields.implicitHeight + 48
                clip: true
                boundsBehavior: contentHeight > height ? Flickable.DragAndOvershootBounds
                                                       : Flickable.StopAtBounds

                ColumnLayout {
                    id: fields
                    x: 24
                    y: 24
                    width: scroller.width - 48
                    spacing: 24

                    FormRefusal {
                        objectName: "tax-pay-form-error"
                        Layout.fillWidth: true
                        visible: message.length > 0
                        message: form.error
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 8
                        Caption {
                            text: qsTr("Pay date")
                        }
                        DatePicker {
                            objectName: "tax-pay-date"
                            Layout.fillWidth: true
                            date: form.date
                            minimumDate: form.minimumDate
                            maximumDate: form.maximumDate
                            accessibilityName: qsTr("Pay date")
                            onChosen: day => form.chooseDate(day)
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 8
                        Caption {
                            text: qsTr("Earned")
                        }
                        AppTextField {
                            objectName: "tax-pay-amount"
                            Layout.fillWidth: true
                            // The amount format, whatever the language.
                            placeholder: "0.00"
                            prefix: form.prefix
                            keyboardType: UIKeyboardType.DecimalPad
                            submitLabel: Qt.EnterKeyNext
                            // The date is today's until the user picks another; the amount is
                            // what every pay needs typed.
                            autofocuses: true
                            accessibilityName: qsTr("Amount earned")
                            text: form.amountText
                            onTextEdited: form.amountText = text
                        }
                        Text {
                            Layout.fillWidth: true
                            text: qsTr("What you earned in this pay, before anything came out.")
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: 10
                            color: Theme.palette.secondaryText
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        spacing: 8
                        Caption {
                            text: qsTr("Employer (optional)")
                        }
                        AppTextField {
                            objectName: "tax-pay-employer"
                            Layout.fillWidth: true
                            placeholder: qsTr("Who paid you")
                            submitLabel: Qt.EnterKeyDone
                            accessibilityName: qsTr("Employer")
                            text: form.employer
                            onTextEdited: form.employer = text
                        }
                    }
                }
            }
        }
    }

    Component {
        id: actionBar
        // qmllint disable unqualified
        PrimaryActionButton {
            objectName: "tax-pay-save"
            text: form.saveTitle
            busy: form.isSaving
            Sheet.isDefault: true
            onClicked: form.save()
        }
        // qmllint enable unqualified
    }
}

import QtQuick
import Pelfin

// Joins someone else's shared budget with the eight-character code they sent, typed or pasted,
// or with the whole invitation link: the code as the model keeps it, the budget it leads to, a
// failure in red, and "Join budget". A join the service refuses for want of consent asks for it
// over this sheet, then joins by itself after a yes. Once joined the sheet closes, then names
// the budget joined.
// (No ComponentBehavior: Bound here: the consent sheet goes through a Loader, which Qt 6.4
// refuses bound components.)
FitsContent {
    id: sheet

    // What the field starts with: a link's code, or nothing.
    property string code
    // For the consent sheet over this one.
    property SheetHost sheetHost: null

    readonly property SharedBudgetJoinViewModel model: joinForm.model

    signal closeRequested()
    // After the sheet has asked to close.
    signal joined(string budgetId)

    objectName: "shared-budget-join-sheet"
    implicitWidth: 440
    implicitHeight: column.implicitHeight
    Sheet.cancelTitle: SheetClose.Cancel

    SharedBudgetJoinForm {
        id: joinForm
        onJoined: budgetId => {
            sheet.closeRequested()
            sheet.joined(budgetId)
        }
        onConsentRequested: form => consentSheet.open({ form: form })
    }
    Component.onCompleted: joinForm.start(sheet.code)

    // This file's ids, which the tools cannot resolve inside the sheet's component.
    // qmllint disable unqualified
    ItemSheet {
        id: consentSheet
        host: sheet.sheetHost
        content: ConsentDisclosureSheet {
            acceptTitle: qsTr("Turn on shared budgets")
            onCloseRequested: consentSheet.dismiss()
            Component.onCompleted: joinForm.loadConsent()
        }
        // A sheet closed without an answer leaves the join as it was; after a yes the join goes on.
        onDismissed: joinForm.joinAfterConsent()
    }
    // qmllint enable unqualified

    Column {
        id: column

        x: 20
        width: sheet.width - 40
        topPadding: 20
        bottomPadding: 20
        spacing: 16

        Text {
            width: parent.width
            text: qsTr("Enter the code")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 17
            font.bold: true
            color: Theme.palette.text
            Accessible.role: Accessible.Heading
            Sheet.title: text
        }
        Text {
            width: parent.width
            text: qsTr("Eight characters, from the link or message you were sent. You can also paste the whole link.")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: Theme.palette.secondaryText
        }
        AppTextField {
            id: codeField
            objectName: "shared-budget-code"
            width: parent.width
            placeholder: qsTr("ABC12345")
            accessibilityName: qsTr("Invite code")
            autofocuses: true
            font.family: "monospace"
            font.pixelSize: 22
            font.bold: true
            text: sheet.model.code
            onTextEdited: sheet.model.code = codeField.text
            // The model keeps the code canonical; the field shows what it kept, also where that
            // is what it showed before the edit.
            Connections {
                target: sheet.model
                function onCodeChanged() {
                    if (codeField.text !== sheet.model.code)
                        codeField.text = sheet.model.code
                }
            }
        }
        Rectangle {
            objectName: "shared-budget-preview"
            width: parent.width
            height: previewRow.implicitHeight + 28
            visible: sheet.model.previewName.length > 0
            radius: 14
            color: Theme.palette.fieldFill

            Row {
                id: previewRow
                x: 14
                width: parent.width - 28
                anchors.verticalCenter: parent.verticalCenter
                spacing: 10

                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "person.2.fill"
                    size: 16
                    color: Theme.palette.brand
                }
                Text {
                    objectName: "shared-budget-preview-name"
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 26
                    text: sheet.model.previewName
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 14
                    font.weight: Font.DemiBold
                    color: Theme.palette.text
                }
            }
        }
        Text {
            objectName: "shared-budget-join-message"
            width: parent.width
            visible: text.length > 0
            text: sheet.model.error.length > 0 ? sheet.model.error : sheet.model.previewFailure
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: Theme.palette.danger
        }
        Item {
            width: 1
            height: 8
        }
        PrimaryActionButton {
            objectName: "shared-budget-join"
            width: parent.width
            enabled: sheet.model.canJoin
            busy: sheet.model.isJoining
            text: qsTr("Join budget")
            Sheet.isDefault: true
            onClicked: joinForm.join()
        }
    }
}

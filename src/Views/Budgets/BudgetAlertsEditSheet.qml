import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// Changes the alerts of one budget and saves them through the game model, which updates the
// budget in its list. The sheet asks to close after a save, with nothing to save, and when the
// budget no longer exists; any other failure keeps the edits and says so. "Save" stands under
// the alerts and Return presses it; "Cancel", in the sheet's bar below, drops the edits; a save
// already running still reaches the list.
Item {
    id: sheet

    required property GamificationViewModel vm
    // The CategoryBudget as the list holds it.
    required property var budget

    readonly property BudgetAlertsEditModel edit: BudgetScreens.alertsEdit(sheet.vm, sheet.budget,
                                                                            sheet)

    signal closeRequested()

    objectName: "budget-alerts-edit-sheet"
    implicitWidth: 460
    implicitHeight: bar.height + scroller.contentHeight + pinned.Sheet.addedHeight
    Sheet.cancelTitle: SheetClose.Cancel
    // The sheet fits the alerts with the title above them and Save under them: the scroller
    // declares what the alerts need, the action bar and the title each add their own height.
    Sheet.addedHeight: bar.height

    Connections {
        target: sheet.edit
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
            text: sheet.edit?.title ?? ""
            textFormat: Text.PlainText
            font.pixelSize: 15
            font.weight: Font.DemiBold
            color: Theme.palette.text
            Accessible.role: Accessible.Heading
            Sheet.title: text
        }
    }

    AppBackground {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        columns: ScreenColumns.Readable

        PinnedActionBar {
            id: pinned
            anchors.fill: parent
            bar: actionBar

            Flickable {
                id: scroller
                anchors.fill: parent
                contentWidth: width
                contentHeight: body.implicitHeight + 48
                clip: true
                Sheet.fittedHeight: contentHeight
                boundsBehavior: contentHeight > height ? Flickable.DragAndOvershootBounds
                                                       : Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {
                    policy: ScrollBar.AsNeeded
                }

                ColumnLayout {
                    id: body
                    y: 24
                    width: scroller.width
                    spacing: 16

                    BudgetAlertsSection {
                        Layout.fillWidth: true
                        editor: sheet.edit.alerts
                    }
                    Text {
                        objectName: "budgetAlertsEdit.error"
                        Layout.fillWidth: true
                        Layout.leftMargin: 24
                        Layout.rightMargin: 24
                        visible: (sheet.edit?.error ?? "") !== ""
                        text: sheet.edit?.error ?? ""
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 11
                        color: Theme.palette.danger
                    }
                }
            }
        }
    }

    Component {
        // qmllint disable unqualified
        id: actionBar

        PrimaryActionButton {
            objectName: "budgetAlertsEdit.save"
            Sheet.isDefault: true
            text: qsTr("Save")
            tint: Theme.palette.brand
            busy: sheet.edit?.isSaving ?? false
            enabled: !(sheet.edit?.isSaving ?? true)
            onClicked: sheet.edit.save()
        }
        // qmllint enable unqualified
    }
}

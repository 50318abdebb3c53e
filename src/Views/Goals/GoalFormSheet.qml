import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin
import PelfinControls

// Creates a savings goal, empty or from a suggestion, or edits one, with the live plan of what is
// typed. The presenter learns of the outcome only from its goals and the sheet going away.
Item {
    id: sheet

    required property GoalsHost host
    // The goal to edit; empty to create one.
    property string goalId
    // The suggestion to start from when creating; empty for none.
    property string suggestionName

    // A goal of that id was created; the sheet closes next.
    signal goalCreated(string goalId)
    // The presentation's dismiss action.
    signal closeRequested()

    objectName: "goal-form"
    implicitWidth: 520
    implicitHeight: 760
    Sheet.cancelTitle: SheetClose.Cancel

    GoalFormViewModel {
        id: form
        onCreated: goalId => sheet.goalCreated(goalId)
        onFinished: sheet.closeRequested()
    }

    Component.onCompleted: form.start(sheet.host, sheet.goalId, sheet.suggestionName)
    Component.onDestruction: form.stop()

    // Its label leads and the switch trails, as on every switch row of the application.
    component Toggle: PlainSwitch {
        LayoutMirroring.enabled: true
        font.pixelSize: 13
        palette.highlight: Theme.palette.blue
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
    }

    Text {
        id: title
        objectName: "goal-form-title"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        height: 38
        verticalAlignment: Text.AlignVCenter
        text: form.isEditing ? qsTr("Edit Goal") : qsTr("New Goal")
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
            // This file's ids, which the tools cannot resolve here: Qt 6.4's Loader refuses bound
            // components, so the file cannot declare ComponentBehavior: Bound.
            // qmllint disable unqualified
            bar: Component {
                PrimaryActionButton {
                    objectName: "goal-form-save"
                    text: form.isEditing ? qsTr("Save Changes") : qsTr("Add Goal")
                    tint: Theme.palette.blue
                    busy: form.isSaving
                    Sheet.isDefault: true
                    onClicked: form.save()
                }
            }
            // qmllint enable unqualified

            Flickable {
                id: scroller
                objectName: "goal-form-scroll"
                anchors.fill: parent
                contentWidth: width
                contentHeight: fields.implicitHeight + 48
                clip: true
                boundsBehavior: contentHeight > height ? Flickable.DragAndOvershootBounds
                                                       : Flickable.StopAtBounds
                ScrollBar.vertical: OverflowScrollBar {}

                ColumnLayout {
                    id: fields
                    y: 24
                    width: scroller.width
                    spacing: 28

                    FormRefusal {
                        objectName: "goal-form-error"
                        visible: form.error.length > 0
                        message: form.error
                        Layout.fillWidth: true
                        Layout.leftMargin: 24
                        Layout.rightMargin: 24
                    }

                    ColumnLayout {
                        spacing: 8
                        Layout.fillWidth: true
                        Layout.leftMargin: 24
                        Layout.rightMargin: 24

                        FormSectionHeader { text: qsTr("Goal Name") }
                        AppTextField {
                            objectName: "goal-form-name"
                            Layout.fillWidth: true
                            accessibilityName: qsTr("Goal Name")
                            placeholder: qsTr("e.g. Holiday Fund")
                            submitLabel: Qt.EnterKeyNext
                            autofocuses: true
                            text: form.name
                            onTextEdited: form.name = text
                        }
                    }

                    ColumnLayout {
                        spacing: 8
                        Layout.fillWidth: true
                        Layout.leftMargin: 24
                        Layout.rightMargin: 24

                        FormSectionHeader { text: qsTr("Target Amount") }
                        AppTextField {
                            objectName: "goal-form-amount"
                            Layout.fillWidth: true
                            accessibilityName: qsTr("Target Amount")
                            // A literal: the amount is read with a full stop in every language.
                            placeholder: "0.00"
                            submitLabel: Qt.EnterKeyNext
                            text: form.targetAmountText
                            onTextEdited: form.targetAmountText = text
                        }
                    }

                    ColumnLayout {
                        spacing: 8
                        Layout.fillWidth: true
                        Layout.leftMargin: 24
                        Layout.rightMargin: 24

                        FormSectionHeader { text: qsTr("Linked Account") }
                        Repeater {
                            model: form.accountOptions
                            // This file's ids, which the tools cannot resolve in a delegate of a
                            // file without ComponentBehavior: Bound (see the bar above).
                            // qmllint disable unqualified
                            delegate: GoalAccountOptionButton {
                                Layout.fillWidth: true
                                onClicked: form.selectAccount(accountId)
                            }
                            // qmllint enable unqualified
                        }
                    }

                    ColumnLayout {
                        spacing: 8
                        Layout.fillWidth: true

                        FormSectionHeader {
                            text: qsTr("Deadline")
                            Layout.leftMargin: 24
                        }
                        Toggle {
                            objectName: "goal-has-deadline"
                            text: qsTr("Set a deadline")
                            checked: form.hasDeadline
                            onToggled: form.hasDeadline = checked
                        }
                        DatePicker {
                            objectName: "goal-deadline"
                            visible: form.hasDeadline
                            Layout.fillWidth: true
                            Layout.leftMargin: 40
                            Layout.rightMargin: 40
                            date: form.deadline
                            minimumDate: form.earliestDeadline
                            maximumDate: form.latestDeadline
                            accessibilityName: qsTr("Deadline")
                            onChosen: day => form.chooseDeadline(day)
                        }
                        Toggle {
                            objectName: "goal-suggest-date"
                            visible: !form.hasDeadline
                            text: qsTr("Suggest a date from what I can spare")
                            checked: form.suggestDate
                            onToggled: form.suggestDate = checked
                        }
                    }

                    ColumnLayout {
                        objectName: "goal-form-plan"
                        visible: form.showsPlan
                        spacing: 8
                        Layout.fillWidth: true
                        Layout.leftMargin: 24
                        Layout.rightMargin: 24

                        FormSectionHeader { text: qsTr("Plan") }
                        GoalPlanCard {
                            objectName: "goal-plan-preview"
                            visible: form.previewArea === GoalFormViewModel.Card
                            Layout.fillWidth: true
                            plan: form.plan
                        }
                        GoalPlanSkeleton {
                            visible: form.previewArea === GoalFormViewModel.Skeleton
                            Layout.fillWidth: true
                        }
                        Text {
                            objectName: "goal-plan-hint"
                            visible: form.previewArea === GoalFormViewModel.Hint
                            Layout.fillWidth: true
                            text: qsTr("Enter a target amount to see a plan.")
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: 12
                            color: Theme.palette.secondaryText
                        }
                    }
                }
            }
        }
    }
}

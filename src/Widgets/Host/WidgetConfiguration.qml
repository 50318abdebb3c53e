pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import QtQuick.Window
import PelfinControls

// The budgets widget's configuration: one choice among the stored budgets or "Most at risk".
Window {
    id: dialog

    required property var host
    required property string widgetId
    required property string heading
    required property string parameterTitle

    property var choices: dialog.host.budgetChoices
    property string chosen: dialog.host.chosenBudget(dialog.widgetId)

    objectName: "widget-configuration"
    width: 360
    height: Math.min(480, content.implicitHeight + 40)
    color: dialog.host.palette.surface
    modality: Qt.ApplicationModal

    function accept() {
        dialog.host.configure(dialog.widgetId, dialog.chosen)
        dialog.close()
    }

    // Escape is Cancel: the choice made so far is dropped. Return is Done.
    Shortcut {
        sequence: "Escape"
        onActivated: dialog.close()
    }
    Shortcut {
        sequences: ["Return", "Enter"]
        onActivated: dialog.accept()
    }

    // Cancel and Done stay in the window whatever the budgets' names and however many there
    // are: a long name wraps, and a list longer than the window scrolls between the texts above
    // it and the buttons.
    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 20
        spacing: 8

        Text {
            Layout.fillWidth: true
            text: dialog.heading
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 17
            font.weight: Font.DemiBold
            color: dialog.host.palette.text
            Accessible.role: Accessible.Heading
            Accessible.name: text
        }
        Text {
            Layout.fillWidth: true
            text: dialog.parameterTitle
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            color: dialog.host.palette.secondaryText
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Flickable {
            id: choiceList
            objectName: "budget-choices"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.preferredHeight: choices.implicitHeight
            contentWidth: width
            contentHeight: choices.implicitHeight
            boundsBehavior: Flickable.StopAtBounds
            clip: true
            ScrollBar.vertical: ScrollBar {
                policy: choiceList.contentHeight > choiceList.height ? ScrollBar.AlwaysOn
                                                                     : ScrollBar.AlwaysOff
            }

            Column {
                id: choices
                width: choiceList.width

                ButtonGroup { id: group }
                Repeater {
                    model: dialog.choices
                    delegate: PlainRadioButton {
                        id: choice

                        required property var modelData

                        objectName: "budget-choice-" + modelData.id
                        width: choices.width
                        text: modelData.name
                        checked: modelData.id === dialog.chosen
                        // The choice standing takes the keyboard as the window opens, so that
                        // a screen reader says what is chosen and the arrows go on from there.
                        focus: checked
                        ButtonGroup.group: group
                        onClicked: dialog.chosen = modelData.id
                        contentItem: IndicatedText {
                            button: choice
                            wrapMode: Text.Wrap
                            elide: Text.ElideNone
                        }
                    }
                }
            }
        }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            PlainButton {
                objectName: "configuration-cancel"
                text: qsTr("Cancel")
                onClicked: dialog.close()
            }
            PlainButton {
                objectName: "configuration-done"
                text: qsTr("Done")
                highlighted: true
                onClicked: dialog.accept()
            }
        }
    }
}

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

    ColumnLayout {
        id: content
        anchors.fill: parent
        anchors.margins: 20
        spacing: 8

        Text {
            text: dialog.heading
            textFormat: Text.PlainText
            font.pixelSize: 17
            font.weight: Font.DemiBold
            color: dialog.host.palette.text
        }
        Text {
            text: dialog.parameterTitle
            textFormat: Text.PlainText
            color: dialog.host.palette.secondaryText
        }
        ButtonGroup { id: group }
        Repeater {
            model: dialog.choices
            delegate: PlainRadioButton {
                required property var modelData

                objectName: "budget-choice-" + modelData.id
                text: modelData.name
                checked: modelData.id === dialog.chosen
                ButtonGroup.group: group
                onClicked: dialog.chosen = modelData.id
            }
        }
        Item { Layout.fillHeight: true }
        RowLayout {
            Layout.alignment: Qt.AlignRight
            PlainButton {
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

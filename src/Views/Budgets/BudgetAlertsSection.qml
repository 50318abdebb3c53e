pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin
import PelfinControls

// Edits a budget's alerts in its host's editor: the points as chips that a click removes, a field
// and "Add" for a new point with the refusal of the last add under it, and the pace alert. It
// saves nothing; the host sends the editor's settings when it saves. Return in the field adds
// nothing: only the button does.
ColumnLayout {
    id: section

    required property BudgetAlertsEditor editor

    objectName: "budgetAlerts.section"
    spacing: 14
    Accessible.role: Accessible.Grouping

    Text {
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        text: qsTr("Alerts").toUpperCase()
        textFormat: Text.PlainText
        font.pixelSize: 11
        font.weight: Font.DemiBold
        font.letterSpacing: 0.6
        color: Theme.palette.secondaryText
    }
    Text {
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        text: qsTr("Get a notification when your spending reaches these points. %1 means you are over budget.")
                .arg(FigureText.wholeOfPercent(100))
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 11
        color: Theme.palette.secondaryText
    }
    Text {
        objectName: "budgetAlerts.none"
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        visible: section.editor.chips.count === 0
        text: qsTr("No percentage alerts.")
        textFormat: Text.PlainText
        font.pixelSize: 12
        color: Theme.palette.secondaryText
    }
    FlowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        visible: section.editor.chips.count > 0
        spacing: 8

        Repeater {
            model: section.editor.chips

            AbstractButton {
                id: chip

                required property int point
                required property string label
                required property string spokenLabel

                objectName: "budgetAlerts.chip." + point
                implicitWidth: chipFace.implicitWidth + 24
                implicitHeight: chipFace.implicitHeight + 16
                readonly property bool speaksForContent: true
                Accessible.role: Accessible.Button
                Accessible.name: spokenLabel
                Accessible.description: qsTr("Removes this alert")
                onClicked: section.editor.remove(point)

                background: Rectangle {
                    radius: height / 2
                    antialiasing: true
                    color: Qt.alpha(Theme.palette.brand, 0.12)
                    FocusRing {
                        shown: chip.visualFocus
                        cornerRadius: parent.radius
                    }
                }
                contentItem: Item {}

                RowLayout {
                    id: chipFace
                    anchors.centerIn: parent
                    spacing: 6

                    Text {
                        text: chip.label
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        font.weight: Font.DemiBold
                        color: Theme.palette.brand
                    }
                    Symbol {
                        name: "xmark.circle.fill"
                        size: 13
                        color: Theme.palette.brand
                    }
                }
            }
        }
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        spacing: 10

        AppTextField {
            id: pointField
            objectName: "budgetAlerts.newPoint"
            Layout.fillWidth: true
            placeholder: qsTr("Percent of limit")
            submitLabel: Qt.EnterKeyNext
            text: section.editor.newPoint
            onTextEdited: section.editor.newPoint = text
        }
        AbstractButton {
            id: addButton
            objectName: "budgetAlerts.add"
            enabled: section.editor.canAdd
            implicitWidth: implicitContentWidth + 8
            implicitHeight: 32
            Accessible.role: Accessible.Button
            text: qsTr("Add")
            Accessible.name: text
            onClicked: section.editor.add()

            contentItem: Text {
                text: addButton.text
                textFormat: Text.PlainText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: addButton.enabled ? Theme.palette.brand : Theme.palette.secondaryText
            }
            background: FocusRing {
                shown: addButton.visualFocus
                cornerRadius: 6
            }
        }
    }
    Text {
        objectName: "budgetAlerts.failure"
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        visible: section.editor.failure !== ""
        text: section.editor.failure
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 11
        color: Theme.palette.danger
    }
    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        spacing: 12

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 2

            Text {
                text: qsTr("Pace alert")
                textFormat: Text.PlainText
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: Theme.palette.text
            }
            Text {
                Layout.fillWidth: true
                text: qsTr("Tells you early if you are spending faster than the period allows.")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 11
                color: Theme.palette.secondaryText
            }
        }
        PlainSwitch {
            objectName: "budgetAlerts.pace"
            palette.highlight: Theme.palette.brand
            checked: section.editor.paceAlert
            Accessible.name: qsTr("Pace alert")
            onToggled: section.editor.paceAlert = checked
        }
    }
}

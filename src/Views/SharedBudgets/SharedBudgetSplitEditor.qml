pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// How a shared budget's limit is split: equally or by a whole percent per member, each member's
// part of the limit, and what is wrong with a custom split. It edits its form's draft only.
ColumnLayout {
    id: editor

    required property SharedBudgetSplitEditorModel model

    spacing: 12

    GlassSegmentedPicker {
        identifier: "split-mode"
        label: qsTr("Split")
        selection: editor.model.isCustom ? "custom" : "equal"
        options: ListModel {
            ListElement {
                key: "equal"
                title: qsTr("Equal")
            }
            ListElement {
                key: "custom"
                title: qsTr("Custom")
            }
        }
        Layout.fillWidth: true
        onChosen: option => editor.model.isCustom = option === "custom"
    }
    Repeater {
        model: editor.model.rows

        delegate: RowLayout {
            id: memberRow

            required property string memberId
            required property string name
            required property string amountText
            required property string percentText
            required property string percentLabel
            required property string fieldName

            spacing: 12
            Layout.fillWidth: true

            ColumnLayout {
                spacing: 2
                Layout.fillWidth: true
                Text {
                    text: memberRow.name
                    textFormat: Text.PlainText
                    font.pixelSize: 13
                    color: Theme.palette.text
                    elide: Text.ElideRight
                    Layout.fillWidth: true
                }
                Text {
                    text: memberRow.amountText
                    textFormat: Text.PlainText
                    font.pixelSize: 10
                    color: Theme.palette.secondaryText
                    Layout.fillWidth: true
                }
            }
            TextField {
                objectName: "split-percent-" + memberRow.memberId
                visible: editor.model.isCustom
                implicitWidth: 56
                implicitHeight: 44
                placeholderText: "0"
                text: memberRow.percentText
                horizontalAlignment: TextInput.AlignRight
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: Theme.palette.text
                inputMethodHints: Qt.ImhDigitsOnly
                Accessible.name: memberRow.fieldName
                background: Rectangle {
                    radius: 10
                    color: Theme.palette.fieldFill
                }
                onTextEdited: {
                    editor.model.typePercent(memberRow.memberId, text)
                    // The field shows what was stored, so dropped characters do not stay.
                    text = Qt.binding(() => memberRow.percentText)
                }
            }
            Text {
                visible: editor.model.isCustom
                text: "%"
                textFormat: Text.PlainText
                font.pixelSize: 12
                color: Theme.palette.secondaryText
            }
            Text {
                visible: !editor.model.isCustom
                text: memberRow.percentLabel
                textFormat: Text.PlainText
                font.pixelSize: 12
                font.weight: Font.DemiBold
                color: Theme.palette.text
            }
        }
    }
    Text {
        objectName: "split-problem"
        visible: text.length > 0
        text: editor.model.problem
        textFormat: Text.PlainText
        font.pixelSize: 10
        color: Theme.palette.danger
        wrapMode: Text.Wrap
        Layout.fillWidth: true
    }
    Text {
        objectName: "split-total"
        visible: text.length > 0
        text: editor.model.total
        textFormat: Text.PlainText
        font.pixelSize: 10
        color: Theme.palette.secondaryText
        Layout.fillWidth: true
    }
}

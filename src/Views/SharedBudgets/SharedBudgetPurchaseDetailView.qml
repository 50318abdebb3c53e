pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// Another member's purchase or refund in a shared budget, as the inspector shows it: its title,
// the amount, the amount as paid, and the day, category and who added it, which can be selected
// and copied. Nothing on it can be changed. Pushed, it has a title bar with the way back.
DetailChrome {
    id: view

    // A SharedBudgetPurchaseDetail, or an optional one as the inspector holds it.
    property var detail

    objectName: "shared-budget-purchase-detail"
    title: screen.title

    SharedBudgetPurchaseDetailScreen {
        id: screen
        purchase: view.detail
    }

    Flickable {
        anchors.fill: parent
        contentHeight: column.implicitHeight + 40
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        ScrollBar.vertical: ScrollBar {}

        ColumnLayout {
            id: column
            x: 20
            y: 20
            width: parent.width - 40
            spacing: 16

            Group {
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 4
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 6
                        Text {
                            objectName: "shared-budget-purchase-title"
                            // A wrapping text's implicit width follows the lines it last wrapped
                            // to, so it cannot cap its own width: it takes the row.
                            Layout.fillWidth: true
                            text: screen.title
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: 15
                            font.bold: true
                            color: Theme.palette.text
                            Accessible.role: Accessible.Heading
                        }
                        SharedBudgetRefundTag {
                            visible: screen.isRefund
                        }
                    }
                    Text {
                        objectName: "shared-budget-purchase-amount"
                        Layout.fillWidth: true
                        text: screen.amountText
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 28
                        font.weight: Font.Black
                        color: screen.isRefund ? Theme.palette.brand : Theme.palette.text
                    }
                    Text {
                        objectName: "shared-budget-purchase-original"
                        Layout.fillWidth: true
                        visible: text.length > 0
                        text: screen.originalText
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 12
                        color: Theme.palette.secondaryText
                    }
                }
            }
            Group {
                LabelledValue {
                    objectName: "shared-budget-purchase-date"
                    label: qsTr("Date")
                    content: screen.dayText
                }
                Divider {}
                LabelledValue {
                    objectName: "shared-budget-purchase-category"
                    label: qsTr("Category")
                    content: screen.categoryText
                }
                Divider {}
                LabelledValue {
                    objectName: "shared-budget-purchase-added-by"
                    label: qsTr("Added by")
                    content: screen.addedBy
                }
            }
        }
    }

    // One section of the grouped form.
    component Group: Rectangle {
        default property alias rows: rowsColumn.data
        Layout.fillWidth: true
        implicitHeight: rowsColumn.implicitHeight + 24
        radius: 12
        color: Theme.palette.fieldFill
        ColumnLayout {
            id: rowsColumn
            x: 14
            y: 12
            width: parent.width - 28
            spacing: 10
        }
    }

    component Divider: Rectangle {
        Layout.fillWidth: true
        implicitHeight: 1
        color: Theme.palette.fieldBorder
    }

    // A label with its value beside it, the value selectable for copying.
    component LabelledValue: Item {
        id: labelled
        property string label
        property string content
        Layout.fillWidth: true
        implicitHeight: Math.max(labelText.implicitHeight, valueText.implicitHeight)
        readonly property bool speaksForContent: true
        Accessible.role: Accessible.StaticText
        Accessible.name: labelled.label + ", " + labelled.content
        Text {
            id: labelText
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            text: labelled.label
            textFormat: Text.PlainText
            font.pixelSize: 12
            color: Theme.palette.secondaryText
        }
        TextEdit {
            id: valueText
            objectName: labelled.objectName + "-value"
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, labelled.width - labelText.implicitWidth - 12)
            text: labelled.content
            textFormat: TextEdit.PlainText
            readOnly: true
            selectByMouse: true
            wrapMode: TextEdit.Wrap
            horizontalAlignment: TextEdit.AlignRight
            font.pixelSize: 12
            font.weight: Font.Medium
            color: Theme.palette.text
            selectionColor: Qt.alpha(Theme.palette.brand, 0.35)
            selectedTextColor: Theme.palette.text
        }
    }
}

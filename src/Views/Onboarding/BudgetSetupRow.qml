import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The card of one suggested budget: the include mark with the category's name, the period
// switch, and, while included, the amount field and what the user usually spends. The field shows
// the amount as currency text, and the amount as typed while it has the keyboard. It keeps its own
// text so that typing never moves the caret; it takes the row's amount only when that differs, as
// after a period change.
RaisedCard {
    id: card

    required property string rowId
    required property string categoryName
    required property string amount
    required property string amountText
    required property string periodType
    required property bool isIncluded
    required property string typicalSpendText
    // Shown in an empty field.
    property string amountPlaceholder
    // The periods the row may take, with the roles "key" and "title".
    property KeyedListModel periodChoices: null

    signal toggled()
    signal amountEdited(string text)
    signal periodPicked(string periodType)

    objectName: "budget-row-" + categoryName
    implicitHeight: column.implicitHeight + 32
    cornerRadius: 16

    Behavior on implicitHeight {
        NumberAnimation {
            duration: 150
            easing.type: Easing.OutQuad
        }
    }

    onAmountChanged: {
        if (amountField.activeFocus && amountField.text !== amount)
            amountField.text = amount
    }
    onAmountTextChanged: {
        if (!amountField.activeFocus)
            amountField.text = amountText
    }

    ColumnLayout {
        id: column

        x: 16
        y: 16
        width: parent.width - 32
        spacing: 12

        RowLayout {
            spacing: 10

            CheckChoice {
                id: toggle

                objectName: "budget-row-toggle"
                implicitWidth: 22
                implicitHeight: 22
                isChosen: card.isIncluded
                Accessible.name: card.categoryName
                onClicked: card.toggled()

                background: Item {
                    FocusRing {
                        shown: toggle.visualFocus
                        cornerRadius: width / 2
                        outset: 2
                    }
                }
                contentItem: Symbol {
                    name: card.isIncluded ? "checkmark.circle.fill" : "circle"
                    size: 22
                    color: card.isIncluded ? Theme.palette.brand : Theme.palette.secondaryText
                    opacity: card.isIncluded ? 1 : 0.4
                }
            }
            Text {
                objectName: "budget-row-name"
                Layout.fillWidth: true
                text: card.categoryName
                textFormat: Text.PlainText
                elide: Text.ElideRight
                font.pixelSize: 14
                font.weight: Font.DemiBold
                color: card.isIncluded ? Theme.palette.text : Theme.palette.secondaryText
                opacity: card.isIncluded ? 1 : 0.5
            }
        }

        GlassSegmentedPicker {
            Layout.fillWidth: true
            enabled: card.isIncluded
            opacity: enabled ? 1 : 0.5
            options: card.periodChoices
            selection: card.periodType
            label: qsTr("Period")
            identifier: "budget-row-period"
            onChosen: option => card.periodPicked(option)
        }

        TextField {
            id: amountField

            objectName: "budget-row-amount"
            visible: card.isIncluded
            Layout.fillWidth: true
            text: card.amountText
            placeholderText: card.amountPlaceholder
            font.pixelSize: 19
            font.weight: Font.Bold
            color: Theme.palette.text
            placeholderTextColor: Theme.palette.secondaryText
            leftPadding: 0
            background: Item {
                FocusRing {
                    shown: amountField.activeFocus
                           && FieldRules.isKeyboardFocus(amountField.focusReason)
                    cornerRadius: 6
                }
            }
            Accessible.name: qsTr("Amount for %1").arg(card.categoryName)
            onActiveFocusChanged: text = activeFocus ? card.amount : card.amountText
            onTextEdited: card.amountEdited(text)
        }

        RowLayout {
            visible: card.isIncluded
            spacing: 4
            opacity: 0.7

            Symbol {
                name: "info.circle"
                size: 11
                color: Theme.palette.secondaryText
            }
            Text {
                objectName: "budget-row-hint"
                Layout.fillWidth: true
                text: qsTr("Usually about %1 a month").arg(card.typicalSpendText)
                textFormat: Text.PlainText
                font.pixelSize: 10
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 9
                maximumLineCount: 1
                color: Theme.palette.secondaryText
            }
        }
    }
}

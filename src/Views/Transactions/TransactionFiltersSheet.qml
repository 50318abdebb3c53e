pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin
import PelfinControls

// The sheet that narrows the transactions: direction, category, tag (while the user has tags), a
// period and an amount range. Every control writes through at once; "Clear" resets everything,
// the search included, and the sheet stays open. Its model comes from the presenter.
Item {
    id: sheet

    required property TransactionFiltersSheetModel model
    // The owner's own choice, shown above the filters.
    property Component extra: null

    component SectionHeading: Text {
        textFormat: Text.PlainText
        font.pixelSize: 10
        font.weight: Font.DemiBold
        font.letterSpacing: 0.8
        font.capitalization: Font.AllUppercase
        color: Theme.palette.secondaryText
        Accessible.role: Accessible.Heading
    }
    component DateRow: RowLayout {
        id: row

        property string label
        property var date
        property var minimumDate
        property var maximumDate
        property string clearName

        signal chosen(date day)
        signal anyPressed()
        signal cleared()

        Layout.fillWidth: true
        Layout.minimumHeight: 44
        spacing: 8

        Text {
            // As wide as the widest label, so that the two day fields line up.
            Layout.preferredWidth: sheet.dateLabelWidth
            text: row.label
            textFormat: Text.PlainText
            font.pixelSize: 13
            color: Theme.palette.text
        }
        Item {
            visible: !(row.date instanceof Date)
            Layout.fillWidth: true
        }
        // Each of Any and the clear button gives way to the other: the keyboard goes across with
        // its ring, where it had one.
        PlainButton {
            id: anyButton

            objectName: "any-" + row.objectName
            visible: !(row.date instanceof Date)
            flat: true
            text: qsTr("Any")
            // The label beside says which day is any.
            Accessible.name: SpokenText.list([row.label, text])
            font.pixelSize: 13
            palette.buttonText: Theme.palette.secondaryText
            onClicked: {
                const reason = visualFocus ? Qt.TabFocusReason : Qt.MouseFocusReason
                row.anyPressed()
                dayPicker.forceActiveFocus(reason)
            }
        }
        DatePicker {
            id: dayPicker

            objectName: "picker-" + row.objectName
            // The whole room beside the label, so that the day reads whole.
            visible: row.date instanceof Date
            Layout.fillWidth: true
            date: row.date
            minimumDate: row.minimumDate
            maximumDate: row.maximumDate
            accessibilityName: row.label
            onChosen: day => row.chosen(day)
        }
        AbstractButton {
            objectName: "clear-" + row.objectName
            visible: row.date instanceof Date
            Accessible.name: row.clearName
            background: null
            contentItem: Symbol {
                name: "xmark.circle.fill"
                color: Theme.palette.secondaryText
            }

            FocusRing {
                shown: parent.visualFocus
                cornerRadius: width / 2
            }

            onClicked: {
                const reason = visualFocus ? Qt.TabFocusReason : Qt.MouseFocusReason
                row.cleared()
                anyButton.forceActiveFocus(reason)
            }
        }
    }

    readonly property real dateLabelWidth: Math.ceil(Math.max(fromLabel.advanceWidth,
                                                              toLabel.advanceWidth))

    objectName: "transaction-filters-sheet"
    implicitWidth: 480

    TextMetrics {
        id: fromLabel
        font.pixelSize: 13
        text: qsTr("From")
    }
    TextMetrics {
        id: toLabel
        font.pixelSize: 13
        text: qsTr("To")
    }
    implicitHeight: 640

    Component.onCompleted: sheet.model.appear()

    RowLayout {
        id: header
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 16
        Text {
            Layout.fillWidth: true
            text: qsTr("Filter")
            textFormat: Text.PlainText
            font.pixelSize: 15
            font.weight: Font.DemiBold
            color: Theme.palette.text
            Accessible.role: Accessible.Heading
            Sheet.title: text
        }
        DialogButton {
            objectName: "clear-filters"
            text: qsTr("Clear")
            enabled: sheet.model.canClear
            // Nothing is left to clear once it has cleared, so it gives way: the keyboard it had
            // goes on to the first filter, with its ring where it had one, not to the sheet.
            onClicked: {
                const next = activeFocus ? nextItemInFocusChain(true) : null
                const reason = visualFocus ? Qt.TabFocusReason : Qt.OtherFocusReason
                sheet.model.clear()
                next?.forceActiveFocus(reason)
            }
        }
    }

    Flickable {
        id: scroller
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        contentWidth: width
        contentHeight: sections.implicitHeight + 48
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: OverflowScrollBar {}

        ColumnLayout {
            id: sections
            x: 24
            y: 24
            width: scroller.width - 48
            spacing: 24

            Loader {
                Layout.fillWidth: true
                visible: sheet.extra !== null
                sourceComponent: sheet.extra
            }
            ColumnLayout {
                visible: sheet.model.showsDirection
                Layout.fillWidth: true
                spacing: 10
                SectionHeading {
                    text: qsTr("Direction")
                }
                GlassSegmentedPicker {
                    objectName: "direction-picker"
                    Layout.fillWidth: true
                    options: sheet.model.directionOptions
                    selection: sheet.model.direction
                    label: qsTr("Direction")
                    onChosen: option => sheet.model.direction = option
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 10
                SectionHeading {
                    text: qsTr("Category")
                }
                PopUpPicker {
                    id: categoryPicker
                    objectName: "category-picker"
                    Layout.fillWidth: true
                    entryName: "category-"
                    model: sheet.model.categoryOptions
                    textRole: "title"
                    valueRole: "key"
                    currentIndex: count > 0 ? indexOfValue(sheet.model.category) : -1
                    label: qsTr("Category")
                    onActivated: index => sheet.model.category = valueAt(index)
                }
            }
            ColumnLayout {
                objectName: "tag-section"
                visible: sheet.model.hasTags
                Layout.fillWidth: true
                spacing: 10
                SectionHeading {
                    text: qsTr("Tag")
                }
                PopUpPicker {
                    objectName: "tag-picker"
                    Layout.fillWidth: true
                    entryName: "tag-"
                    model: sheet.model.tagOptions
                    textRole: "title"
                    valueRole: "key"
                    currentIndex: count > 0 ? indexOfValue(sheet.model.tag) : -1
                    label: qsTr("Tag")
                    onActivated: index => sheet.model.tag = valueAt(index)
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 10
                SectionHeading {
                    text: qsTr("Period")
                }
                DateRow {
                    objectName: "from-date"
                    label: fromLabel.text
                    date: sheet.model.fromDate
                    maximumDate: sheet.model.latestFromDate
                    clearName: qsTr("Clear from date")
                    onChosen: day => sheet.model.setFromDate(day)
                    onAnyPressed: sheet.model.chooseFromDate()
                    onCleared: sheet.model.clearFromDate()
                }
                DateRow {
                    objectName: "to-date"
                    label: toLabel.text
                    date: sheet.model.toDate
                    minimumDate: sheet.model.earliestToDate
                    clearName: qsTr("Clear to date")
                    onChosen: day => sheet.model.setToDate(day)
                    onAnyPressed: sheet.model.chooseToDate()
                    onCleared: sheet.model.clearToDate()
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 10
                SectionHeading {
                    text: qsTr("Amount")
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: 12
                    AppTextField {
                        objectName: "min-amount"
                        // Level with its pair whichever of them shows an error line.
                        Layout.alignment: Qt.AlignTop
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        placeholder: "0"
                        keyboardType: UIKeyboardType.DecimalPad
                        accessibilityName: qsTr("Minimum amount")
                        error: sheet.model.minAmountError.length > 0 ? sheet.model.minAmountError
                                                                     : undefined
                        text: sheet.model.minAmount
                        onTextEdited: sheet.model.minAmount = text
                    }
                    Text {
                        // Beside the boxes, not their error lines.
                        Layout.alignment: Qt.AlignTop
                        Layout.preferredHeight: 52
                        verticalAlignment: Text.AlignVCenter
                        text: qsTr("to")
                        textFormat: Text.PlainText
                        font.pixelSize: 11
                        color: Theme.palette.secondaryText
                    }
                    AppTextField {
                        objectName: "max-amount"
                        Layout.alignment: Qt.AlignTop
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        placeholder: qsTr("Any")
                        keyboardType: UIKeyboardType.DecimalPad
                        accessibilityName: qsTr("Maximum amount")
                        error: sheet.model.maxAmountError.length > 0 ? sheet.model.maxAmountError
                                                                     : undefined
                        text: sheet.model.maxAmount
                        onTextEdited: sheet.model.maxAmount = text
                    }
                }
                Text {
                    Layout.fillWidth: true
                    text: qsTr("In each account's own currency, as the bank reports it.")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 10
                    color: Theme.palette.secondaryText
                }
            }
        }
    }
}

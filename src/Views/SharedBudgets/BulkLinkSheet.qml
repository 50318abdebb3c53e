pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// "Share these": pick one of the user's shared budgets, see how many of the filtered transactions
// it would count, then add them all. A run still under way when the sheet closes ends on its own
// and still tells the other screens.
Item {
    id: sheet

    // The transactions screen whose filters, copied when the sheet opens, choose the
    // transactions.
    property TransactionsScreen filtersSource: null
    readonly property BulkLinkScreen model: filtersSource ? filtersSource.makeBulkLinkScreen(sheet)
                                                          : null

    signal closeRequested()

    objectName: "bulk-link-sheet"
    implicitWidth: 520
    implicitHeight: 560
    Sheet.cancelTitle: SheetClose.Close

    onModelChanged: sheet.model?.load()

    Rectangle {
        id: titleBar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 38
        color: Theme.palette.surface

        Text {
            anchors.centerIn: parent
            text: qsTr("Add to shared budget")
            textFormat: Text.PlainText
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: Theme.palette.text
            Accessible.role: Accessible.Heading
            Sheet.title: text
        }
    }

    AppBackground {
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        columns: ScreenColumns.Readable

        ScrollView {
            id: scroll
            anchors.fill: parent
            contentWidth: availableWidth
            // As OverflowScrollBar does; the view places its own bar.
            ScrollBar.vertical.policy: ScrollBar.vertical.size < 1 ? ScrollBar.AlwaysOn
                                                                   : ScrollBar.AlwaysOff

            ColumnLayout {
                x: 24
                y: 24
                width: scroll.availableWidth - 48
                spacing: 18

                Text {
                    text: qsTr("Adds the money you spent that the current filters show to a shared budget. Only transactions in the budget's category are added. You will see how many first.")
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    color: Theme.palette.secondaryText
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
                Text {
                    objectName: "bulk-link-choose"
                    visible: (sheet.model?.showsBudgets ?? false) && text.length > 0
                    text: sheet.model?.chooseHint ?? ""
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    font.weight: Font.Medium
                    color: Theme.palette.text
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
                RaisedCard {
                    objectName: "bulk-link-budgets"
                    visible: sheet.model?.showsBudgets ?? true
                    implicitHeight: budgetRows.implicitHeight
                    Layout.fillWidth: true

                    ColumnLayout {
                        id: budgetRows
                        width: parent.width
                        spacing: 0

                        Repeater {
                            model: sheet.model?.budgets ?? null

                            delegate: ColumnLayout {
                                id: budgetRow

                                required property string budgetId
                                required property string title
                                required property string categoryName
                                required property bool isSelected
                                required property bool isLast

                                spacing: 0
                                Layout.fillWidth: true

                                RadioChoice {
                                    objectName: "bulk-link-budget-" + budgetRow.budgetId
                                    implicitHeight: Math.max(52, implicitContentHeight + 16)
                                    Layout.fillWidth: true
                                    isChosen: budgetRow.isSelected
                                    Accessible.name: budgetRow.title
                                    background: null
                                    contentItem: RowLayout {
                                        spacing: 8
                                        ColumnLayout {
                                            spacing: 2
                                            Layout.leftMargin: 16
                                            Layout.fillWidth: true
                                            Text {
                                                text: budgetRow.title
                                                textFormat: Text.PlainText
                                                font.pixelSize: 13
                                                font.weight: Font.Medium
                                                color: Theme.palette.text
                                                wrapMode: Text.Wrap
                                                Layout.fillWidth: true
                                            }
                                            Text {
                                                text: budgetRow.categoryName
                                                textFormat: Text.PlainText
                                                font.pixelSize: 10
                                                color: Theme.palette.secondaryText
                                                Layout.fillWidth: true
                                            }
                                        }
                                        Symbol {
                                            objectName: "bulk-link-checkmark"
                                            visible: budgetRow.isSelected
                                            name: "checkmark"
                                            size: 14
                                            font.weight: Font.Bold
                                            color: Theme.palette.brand
                                            Layout.rightMargin: 16
                                        }
                                    }
                                    onClicked: sheet.model.choose(budgetRow.budgetId)
                                }
                                Rectangle {
                                    visible: !budgetRow.isLast
                                    implicitHeight: 1
                                    color: Theme.palette.fieldBorder
                                    Layout.fillWidth: true
                                }
                            }
                        }
                    }
                }
                Text {
                    objectName: "bulk-link-empty"
                    visible: !(sheet.model?.showsBudgets ?? true)
                    text: qsTr("You have no shared budget you can add to right now.")
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    color: Theme.palette.text
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
                BusySpinner {
                    objectName: "bulk-link-previewing"
                    visible: sheet.model?.isPreviewing ?? false
                    running: visible
                }
                Text {
                    objectName: "bulk-link-result"
                    visible: !(sheet.model?.isPreviewing ?? false) && text.length > 0
                    text: sheet.model?.resultText ?? ""
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    color: Theme.palette.brand
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
                Text {
                    objectName: "bulk-link-preview"
                    visible: !(sheet.model?.isPreviewing ?? false)
                             && (sheet.model?.resultText ?? "").length === 0 && text.length > 0
                    text: sheet.model?.previewText ?? ""
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    color: Theme.palette.text
                    wrapMode: Text.Wrap
                    Layout.fillWidth: true
                }
                FormRefusal {
                    objectName: "bulk-link-error"
                    visible: message.length > 0
                    message: sheet.model?.error ?? ""
                    Layout.fillWidth: true
                }
                PrimaryActionButton {
                    objectName: "bulk-link-apply"
                    text: sheet.model?.applyTitle ?? ""
                    tint: Theme.palette.brand
                    busy: sheet.model?.isApplying ?? false
                    enabled: sheet.model?.canApply ?? false
                    opacity: enabled || busy ? 1 : 0.5
                    Layout.fillWidth: true
                    Layout.bottomMargin: 24
                    onClicked: sheet.model.apply()
                }
            }
        }
    }
}

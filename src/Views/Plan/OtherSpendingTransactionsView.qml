import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The spending of one planner line that falls under no budget: the category and the period's
// days, what was spent and is projected, a note that no limit tracks it, the period's
// transactions in that category, and, for a category, a way to set a budget for it. Closing the
// budget sheet, however it closes, tells the opener (budgetSheetClosed), which reloads the
// planner behind this screen; this screen keeps showing the line it was opened with.
// (No ComponentBehavior: Bound here: the sheet's content is a component handed to another file.)
Item {
    id: view

    // The PeriodOtherExpense of the line.
    required property var item
    required property string periodStart
    required property string periodEnd
    required property GamificationViewModel gamificationVM
    property SheetHost sheetHost: null

    signal closeRequested()
    signal budgetSheetClosed()

    objectName: "other-spending-transactions"

    OtherSpendingTransactionsScreen {
        id: screen
        item: view.item
        periodStart: view.periodStart
        periodEnd: view.periodEnd
    }
    // Each time the screen comes into view.
    Component.onCompleted: {
        if (visible)
            screen.appear()
    }
    onVisibleChanged: {
        if (visible)
            screen.appear()
    }

    ItemSheet {
        id: createBudgetSheet
        host: view.sheetHost
        // qmllint disable unqualified
        content: BudgetFormSheet {
            onCloseRequested: createBudgetSheet.dismiss()
        }
        contentProperties: ({ vm: view.gamificationVM })
        // qmllint enable unqualified
        onDismissed: view.budgetSheetClosed()
    }

    PushedBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: screen.title
        onDismissed: view.closeRequested()
    }

    AppBackground {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        columns: ScreenColumns.Readable

        Flickable {
            id: scroller
            objectName: "other-spending-scroll"
            anchors.fill: parent
            contentWidth: width
            contentHeight: page.implicitHeight + 32
            clip: true
            boundsBehavior: contentHeight > height ? Flickable.DragAndOvershootBounds
                                                   : Flickable.StopAtBounds
            ScrollBar.vertical: OverflowScrollBar {}

            ColumnLayout {
                id: page
                y: 16
                width: scroller.width
                spacing: 20

                RaisedCard {
                    objectName: "other-spending-header"
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    cornerRadius: 16
                    implicitHeight: header.implicitHeight + 32

                    ColumnLayout {
                        id: header
                        x: 16
                        y: 16
                        width: parent.width - 32
                        spacing: 12

                        RowLayout {
                            spacing: 4
                            Symbol {
                                name: "calendar"
                                size: 11
                                color: Theme.palette.secondaryText
                            }
                            Text {
                                objectName: "other-spending-period"
                                text: screen.periodText
                                textFormat: Text.PlainText
                                font.pixelSize: 10
                                color: Theme.palette.secondaryText
                            }
                        }
                        RowLayout {
                            Layout.fillWidth: true

                            ColumnLayout {
                                Layout.alignment: Qt.AlignBaseline
                                spacing: 2
                                Text {
                                    text: qsTr("Spent")
                                    textFormat: Text.PlainText
                                    font.pixelSize: 10
                                    color: Theme.palette.secondaryText
                                }
                                Text {
                                    objectName: "other-spending-spent"
                                    text: screen.spentAmount
                                    textFormat: Text.PlainText
                                    font.pixelSize: 21
                                    font.weight: Font.Black
                                    color: Theme.palette.text
                                }
                            }
                            Item {
                                Layout.fillWidth: true
                            }
                            ColumnLayout {
                                Layout.alignment: Qt.AlignBaseline
                                spacing: 2
                                Text {
                                    Layout.alignment: Qt.AlignRight
                                    text: qsTr("Projected")
                                    textFormat: Text.PlainText
                                    font.pixelSize: 10
                                    color: Theme.palette.secondaryText
                                }
                                Text {
                                    objectName: "other-spending-projected"
                                    Layout.alignment: Qt.AlignRight
                                    text: screen.projectedAmount
                                    textFormat: Text.PlainText
                                    font.pixelSize: 14
                                    font.weight: Font.DemiBold
                                    color: Theme.palette.text
                                }
                            }
                        }
                        Text {
                            Layout.fillWidth: true
                            wrapMode: Text.Wrap
                            text: qsTr("Not in a budget, so it is not tracked against a limit.")
                            textFormat: Text.PlainText
                            font.pixelSize: 10
                            color: Theme.palette.secondaryText
                        }
                        AbstractButton {
                            id: setBudget
                            objectName: "other-spending-set-budget"
                            Layout.fillWidth: true
                            visible: screen.canSetBudget
                            topPadding: 10
                            bottomPadding: 10
                            readonly property bool speaksForContent: true
                            Accessible.name: qsTr("Set a budget")
                            Accessible.description: screen.setBudgetHint
                            background: Rectangle {
                                radius: height / 2
                                color: Qt.alpha(Theme.palette.brand, setBudget.down ? 0.18 : 0.1)
                            }
                            contentItem: RowLayout {
                                spacing: 6
                                Item {
                                    Layout.fillWidth: true
                                }
                                Symbol {
                                    name: "plus.circle.fill"
                                    size: 13
                                    color: Theme.palette.brand
                                }
                                Text {
                                    text: qsTr("Set a budget")
                                    textFormat: Text.PlainText
                                    font.pixelSize: 11
                                    font.weight: Font.DemiBold
                                    color: Theme.palette.brand
                                }
                                Item {
                                    Layout.fillWidth: true
                                }
                            }
                            onClicked: createBudgetSheet.open({ initialCategory: screen.category })
                        }
                    }
                }

                PeriodTransactionsSection {
                    Layout.fillWidth: true
                    rows: screen.transactions
                    scroller: scroller
                }
            }
        }
    }
}

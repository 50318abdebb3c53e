import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// One tracked period of a budget, pushed from the budget's history: its days, result and points,
// what was spent against the limit with the amount over or under it and the share used, and the
// period's transactions, which load when the screen appears.
Item {
    id: view

    // The BudgetPeriod and the CategoryBudget it belongs to.
    required property var period
    required property var budget

    readonly property BudgetPeriodDetailModel detail: BudgetScreens.periodDetail(view.period,
                                                                                 view.budget, view)

    signal closeRequested()

    objectName: "budget-period-detail"

    Component.onCompleted: detail.load()

    PushedBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: view.detail.title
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
            objectName: "budget-period-detail-scroll"
            anchors.fill: parent
            contentWidth: width
            contentHeight: page.implicitHeight + 32
            clip: true
            boundsBehavior: contentHeight > height ? Flickable.DragAndOvershootBounds
                                                   : Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {
                policy: ScrollBar.AsNeeded
            }

            ColumnLayout {
                id: page
                y: 16
                width: scroller.width
                spacing: 20

                GamificationCard {
                    objectName: "period-summary-card"
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24

                    ColumnLayout {
                        width: parent.width
                        spacing: 14

                        RowLayout {
                            Layout.fillWidth: true

                            ColumnLayout {
                                Layout.alignment: Qt.AlignTop
                                spacing: 6

                                RowLayout {
                                    spacing: 4

                                    Symbol {
                                        name: "calendar"
                                        size: 11
                                        color: Theme.palette.secondaryText
                                    }
                                    Text {
                                        objectName: "period-dates"
                                        text: view.detail.dateLine
                                        textFormat: Text.PlainText
                                        font.pixelSize: 10
                                        color: Theme.palette.secondaryText
                                    }
                                }
                                RowLayout {
                                    spacing: 6

                                    StatusBadge {
                                        status: view.detail.status
                                    }
                                    XPBadge {
                                        visible: view.detail.xpAwarded > 0
                                        xp: view.detail.xpAwarded
                                    }
                                }
                            }
                            Item {
                                Layout.fillWidth: true
                            }
                            ColumnLayout {
                                Layout.alignment: Qt.AlignTop
                                spacing: 2

                                Text {
                                    objectName: "period-spent"
                                    Layout.alignment: Qt.AlignRight
                                    text: view.detail.spentText
                                    textFormat: Text.PlainText
                                    font.pixelSize: 21
                                    font.weight: Font.Black
                                    font.letterSpacing: -0.5
                                    color: Theme.palette.text
                                }
                                Text {
                                    objectName: "period-limit"
                                    Layout.alignment: Qt.AlignRight
                                    text: view.detail.limitText
                                    textFormat: Text.PlainText
                                    font.pixelSize: 10
                                    color: Theme.palette.secondaryText
                                }
                            }
                        }
                        SpendBar {
                            Layout.fillWidth: true
                            fraction: view.detail.fraction
                            color: view.detail.statusColor
                        }
                        RowLayout {
                            Layout.fillWidth: true

                            Text {
                                objectName: "period-verdict"
                                Layout.fillWidth: true
                                text: view.detail.verdict
                                textFormat: Text.PlainText
                                font.pixelSize: 10
                                font.weight: Font.Medium
                                color: view.detail.verdictColor
                            }
                            Text {
                                objectName: "period-share-used"
                                text: view.detail.shareUsed
                                textFormat: Text.PlainText
                                font.pixelSize: 10
                                color: Theme.palette.secondaryText
                            }
                        }
                    }
                }

                PeriodTransactionsSection {
                    Layout.fillWidth: true
                    Layout.bottomMargin: 32
                    rows: view.detail.transactions
                    scroller: scroller
                }
            }
        }
    }
}

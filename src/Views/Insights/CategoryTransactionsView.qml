pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// One spending category's debits over the last days of the insights' period, under the total
// spent in it. Loads when it comes on screen and whenever the user's transactions change; the
// spinner and the failure text show only until a first list has come.
Item {
    id: view

    // The category's name, the period in days and the category's spending in it.
    required property string group
    required property int periodDays
    required property real total

    signal closeRequested()

    objectName: "category-transactions"

    CategoryTransactionsScreen {
        id: screen
        group: view.group
        periodDays: view.periodDays
        total: view.total
    }
    Component.onCompleted: screen.reload()

    DataChangeObserver {
        onTransactionUpdated: screen.reload()
        onTransactionsStale: screen.reload()
    }

    PushedBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: view.group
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
                spacing: 16

                RaisedCard {
                    objectName: "category-transactions-header"
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    cornerRadius: 18
                    implicitWidth: header.implicitWidth + 32
                    implicitHeight: header.implicitHeight + 40

                    ColumnLayout {
                        id: header
                        anchors.centerIn: parent
                        width: parent.width - 32
                        spacing: 4

                        Text {
                            Layout.alignment: Qt.AlignHCenter
                            text: screen.periodText
                            textFormat: Text.PlainText
                            font.pixelSize: 10
                            font.weight: Font.Medium
                            font.capitalization: Font.AllUppercase
                            font.letterSpacing: 0.8
                            color: Theme.palette.secondaryText
                        }
                        Text {
                            objectName: "category-transactions-total"
                            Layout.alignment: Qt.AlignHCenter
                            text: screen.totalText
                            textFormat: Text.PlainText
                            font.pixelSize: 29
                            font.weight: Font.Black
                            font.letterSpacing: -1
                            color: Theme.palette.text
                        }
                    }
                }

                BusySpinner {
                    objectName: "category-transactions-loading"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.topMargin: 40
                    visible: screen.state.phase === ScreenState.Loading
                    running: visible
                    color: Theme.palette.brand
                }
                LoadFailure {
                    objectName: "category-transactions-error"
                    Layout.fillWidth: true
                    Layout.topMargin: 40
                    visible: screen.state.phase === ScreenState.Failed
                    message: screen.state.message
                    onRetried: screen.state.retry()
                }
                UnavailableState {
                    objectName: "category-transactions-empty"
                    Layout.fillWidth: true
                    Layout.topMargin: 24
                    visible: screen.state.phase === ScreenState.Empty
                    message: screen.emptyText
                }
                RaisedCard {
                    objectName: "category-transactions-list"
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    visible: screen.state.phase === ScreenState.Ready
                    cornerRadius: 18
                    implicitWidth: list.implicitWidth
                    implicitHeight: list.implicitHeight

                    ColumnLayout {
                        id: list
                        width: parent.width
                        spacing: 0

                        Repeater {
                            id: rows
                            model: screen.rows
                            delegate: ColumnLayout {
                                id: entry

                                required property string name
                                required property string date
                                required property string amount
                                required property bool showsDivider
                                required property string tags
                                required property var transaction

                                Layout.fillWidth: true
                                spacing: 0

                                CategoryTransactionRow {
                                    Layout.fillWidth: true
                                    name: entry.name
                                    date: entry.date
                                    amount: entry.amount
                                    transaction: entry.transaction
                                    tags: entry.tags
                                }
                                Rectangle {
                                    objectName: "category-transactions-divider"
                                    visible: entry.showsDivider
                                    Layout.fillWidth: true
                                    Layout.leftMargin: 16
                                    implicitHeight: 1
                                    color: Theme.palette.fieldFill
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}

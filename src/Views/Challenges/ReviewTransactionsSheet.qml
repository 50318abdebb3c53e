pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pelfin

// Yesterday's review mission: the first three of the user's transactions to look through, and
// "Done Reviewing", which completes the mission and closes at once. "Cancel" closes without it.
Item {
    id: sheet

    required property ChallengeTransactionsSheet model

    signal closeRequested()

    objectName: "review-transactions-sheet"
    implicitWidth: 460
    implicitHeight: 480
    Sheet.cancelTitle: SheetClose.Cancel

    Component.onCompleted: sheet.model.appear()

    Connections {
        target: sheet.model
        function onCloseRequested() {
            sheet.closeRequested()
        }
    }

    Text {
        id: navigationTitle
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        height: 38
        verticalAlignment: Text.AlignVCenter
        text: qsTr("Review Yesterday")
        textFormat: Text.PlainText
        font.pixelSize: 15
        font.weight: Font.DemiBold
        color: Theme.palette.text
        Accessible.role: Accessible.Heading
        Sheet.title: text
    }

    AppBackground {
        anchors.top: navigationTitle.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        columns: ScreenColumns.Readable

        BusySpinner {
            anchors.centerIn: parent
            visible: sheet.model.state.phase === ScreenState.Loading
            running: visible
        }
        LoadFailure {
            objectName: "review-failure"
            anchors.fill: parent
            visible: sheet.model.state.phase === ScreenState.Failed
            message: sheet.model.state.message
            onRetried: sheet.model.state.retry()
        }
        ColumnLayout {
            anchors.fill: parent
            visible: sheet.model.state.phase === ScreenState.Ready
                     || sheet.model.state.phase === ScreenState.Empty
            spacing: 0

            Text {
                Layout.fillWidth: true
                Layout.margins: 24
                Layout.topMargin: 12
                Layout.bottomMargin: 12
                text: qsTr("Swipe through your recent transactions")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 12
                color: Theme.palette.secondaryText
            }
            ListView {
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                spacing: 1
                model: sheet.model.rows
                delegate: Rectangle {
                    id: row

                    required property string transactionId
                    required property string name
                    required property string categoryLine
                    required property string amountText
                    required property bool isIncome
                    required property var transaction

                    objectName: "review-row-" + transactionId
                    width: ListView.view.width
                    implicitHeight: rowLayout.implicitHeight + 20
                    color: Theme.palette.fieldFill

                    RowLayout {
                        id: rowLayout

                        anchors.fill: parent
                        anchors.leftMargin: 24
                        anchors.rightMargin: 24

                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 2

                            MarkedTransactionName {
                                Layout.fillWidth: true
                                name: row.name
                                transaction: row.transaction
                                elide: Text.ElideRight
                                font.pixelSize: 12
                                font.weight: Font.DemiBold
                            }
                            Text {
                                visible: row.categoryLine.length > 0
                                text: row.categoryLine
                                textFormat: Text.PlainText
                                font.pixelSize: 10
                                color: Theme.palette.secondaryText
                            }
                        }
                        Text {
                            objectName: "review-row-amount"
                            text: row.amountText
                            textFormat: Text.PlainText
                            font.pixelSize: 12
                            font.weight: Font.Medium
                            color: row.isIncome ? Theme.palette.brand : Theme.palette.text
                        }
                    }
                }
            }
            FilledButton {
                objectName: "review-done"
                Layout.fillWidth: true
                Layout.margins: 24
                Layout.topMargin: 16
                Layout.bottomMargin: 16
                topPadding: 14
                bottomPadding: 14
                text: qsTr("Done Reviewing")
                tint: Theme.palette.indigo
                labelColor: Theme.palette.surface
                cornerRadius: 14
                onClicked: sheet.model.finish()
            }
        }
    }
}

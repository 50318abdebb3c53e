pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// Yesterday's purchases to look through, each with a "Change" button for its category, and
// "Done reviewing", which is always there and the only way this content ends the challenge. A
// category saved in the change sheet reaches its row through the change feed.
Item {
    id: reviewContent

    required property DailyChallengeViewModel model
    // The window's sheets, for the change of a category.
    property SheetHost sheetHost: null

    DailyReviewList {
        id: review
    }
    // Loads each time it comes on screen, and never while the sheet shows another content.
    onVisibleChanged: {
        if (reviewContent.visible)
            review.load()
    }
    Component.onCompleted: {
        if (reviewContent.visible)
            review.load()
    }

    DataChangeObserver {
        onTransactionUpdated: transaction => review.replace(transaction)
        onTransactionsStale: {
            if (reviewContent.visible)
                review.load()
        }
    }

    ItemSheet {
        id: changeSheet
        host: reviewContent.sheetHost
        content: ChangeCategorySheet {
            onCloseRequested: changeSheet.dismiss()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Text {
            Layout.fillWidth: true
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.topMargin: 12
            Layout.bottomMargin: 12
            text: qsTr("Check yesterday's purchases, and change a category that is wrong")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: Theme.palette.secondaryText
        }
        ScreenStateView {
            objectName: "daily-review"
            Layout.fillWidth: true
            Layout.fillHeight: true
            screenState: review.state

            ListView {
                objectName: "daily-review-list"
                anchors.fill: parent
                visible: review.state.phase === ScreenState.Ready
                clip: true
                spacing: 1
                // Rows only while the list shows: a hidden list's rows, destroyed with it, would
                // count as shown as they leave it, and a screen reader would read them half gone.
                model: visible ? review.rows : null
                delegate: Rectangle {
                    id: row

                    required property string transactionId
                    required property string title
                    required property string detailLine
                    required property string changeLabel
                    required property var transaction

                    objectName: "daily-review-row-" + transactionId
                    width: ListView.view.width
                    implicitHeight: Math.max(rowText.height + 20, 44)
                    color: Theme.palette.fieldFill

                    Column {
                        id: rowText

                        x: 24
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - x - changeButton.width - 32
                        spacing: 2

                        MarkedTransactionName {
                            width: parent.width
                            name: row.title
                            transaction: row.transaction
                            elide: Text.ElideRight
                            maximumLineCount: 1
                            font.pixelSize: 12
                            font.weight: Font.DemiBold
                        }
                        Text {
                            width: parent.width
                            text: row.detailLine
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: 10
                            color: Theme.palette.secondaryText
                        }
                    }
                    AbstractButton {
                        id: changeButton

                        objectName: "daily-review-change"
                        anchors.right: parent.right
                        anchors.rightMargin: 16
                        anchors.verticalCenter: parent.verticalCenter
                        implicitWidth: Math.max(44, implicitContentWidth + 16)
                        implicitHeight: 44
                        Accessible.name: row.changeLabel
                        onClicked: changeSheet.open({ transaction: row.transaction })
                        contentItem: Text {
                            text: qsTr("Change")
                            textFormat: Text.PlainText
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            font.pixelSize: 11
                            font.weight: Font.DemiBold
                            color: Theme.palette.brand
                        }
                    }
                }
            }
            Text {
                objectName: "daily-review-nothing"
                anchors.centerIn: parent
                visible: review.state.phase === ScreenState.Empty
                text: qsTr("Nothing to review from yesterday")
                textFormat: Text.PlainText
                font.pixelSize: 13
                color: Theme.palette.secondaryText
            }
        }
        PrimaryActionButton {
            objectName: "done-reviewing"
            Layout.alignment: Qt.AlignHCenter
            Layout.leftMargin: 24
            Layout.rightMargin: 24
            Layout.bottomMargin: 32
            text: qsTr("Done reviewing")
            tint: Theme.palette.indigo
            busy: reviewContent.model.isSubmitting
            onClicked: reviewContent.model.finish()
        }
    }
}

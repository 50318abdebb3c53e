pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pelfin

// Runs one daily challenge: a claim, a look at the top spending categories, a purchase to rate,
// today's trivia question, or a challenge that completes by itself. The model completes the
// challenge, hands it to the screen that opened the sheet and then asks to close; "Cancel" closes
// at any time without completing anything.
Item {
    id: sheet

    required property DailyChallengeViewModel model
    // The window's sheets, for the change of a category in the review.
    property SheetHost sheetHost: null

    signal closeRequested()

    objectName: "daily-challenge-sheet"
    implicitWidth: 460
    implicitHeight: 600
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
        objectName: "daily-challenge-title"
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        width: Math.min(implicitWidth, parent.width - 160)
        height: 38
        verticalAlignment: Text.AlignVCenter
        text: sheet.model.name
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.pixelSize: 15
        font.weight: Font.DemiBold
        color: Theme.palette.text
        Accessible.role: Accessible.Heading
        Sheet.title: text
    }

    AppBackground {
        id: contentArea

        anchors.top: navigationTitle.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        columns: ScreenColumns.Readable

        FullScreenLoader {
            anchors.fill: parent
            visible: sheet.model.state.phase === ScreenState.Loading
        }
        LoadFailure {
            objectName: "daily-challenge-failure"
            anchors.fill: parent
            visible: sheet.model.state.phase === ScreenState.Failed
            message: sheet.model.state.message
            onRetried: sheet.model.state.retry()
        }
    }

    // The challenge's content, once what it needs has come.
    Item {
        anchors.fill: contentArea
        visible: sheet.model.state.phase === ScreenState.Ready

        ScrollsWhenShort {
            anchors.fill: parent
            visible: sheet.model.content === DailyChallengeViewModel.Claim

            ColumnLayout {
                width: parent.width
                spacing: 32

                Header {}
                PrimaryActionButton {
                    objectName: "daily-claim"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.bottomMargin: 32
                    text: qsTr("Claim %n coins", "", sheet.model.coinReward)
                    tint: Theme.palette.indigo
                    busy: sheet.model.isSubmitting
                    onClicked: sheet.model.finish()
                }
            }
        }

        ScrollsWhenShort {
            anchors.fill: parent
            visible: sheet.model.content === DailyChallengeViewModel.NotTappable

            ColumnLayout {
                width: parent.width
                spacing: 32

                Header {}
                Text {
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    horizontalAlignment: Text.AlignHCenter
                    text: qsTr("This one completes on its own as you use the app.")
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 12
                    color: Theme.palette.secondaryText
                }
                PrimaryActionButton {
                    objectName: "daily-done"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.bottomMargin: 32
                    text: qsTr("Done")
                    tint: Theme.palette.indigo
                    onClicked: sheet.closeRequested()
                }
            }
        }

        ScrollsWhenShort {
            anchors.fill: parent
            visible: sheet.model.content === DailyChallengeViewModel.SpendingCheck

            ColumnLayout {
                width: parent.width
                spacing: 0

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 12

                    Text {
                        Layout.leftMargin: 24
                        Layout.rightMargin: 24
                        Layout.topMargin: 16
                        text: qsTr("Your top spending categories")
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        color: Theme.palette.secondaryText
                    }
                    Text {
                        objectName: "daily-no-spending"
                        Layout.leftMargin: 24
                        Layout.rightMargin: 24
                        visible: sheet.model.topCategories.count === 0
                        text: qsTr("No recent spending data")
                        textFormat: Text.PlainText
                        font.pixelSize: 12
                        color: Theme.palette.secondaryText
                    }
                    Repeater {
                        model: sheet.model.topCategories

                        ColumnLayout {
                            id: categoryRow

                            required property string name
                            required property string totalText

                            objectName: "daily-category-" + name
                            Layout.fillWidth: true
                            spacing: 0

                            RowLayout {
                                Layout.fillWidth: true
                                Layout.margins: 24
                                Layout.topMargin: 10
                                Layout.bottomMargin: 10

                                Text {
                                    Layout.fillWidth: true
                                    text: categoryRow.name
                                    textFormat: Text.PlainText
                                    elide: Text.ElideRight
                                    font.pixelSize: 13
                                    font.weight: Font.Medium
                                    color: Theme.palette.text
                                }
                                Text {
                                    text: categoryRow.totalText
                                    textFormat: Text.PlainText
                                    font.pixelSize: 13
                                    font.weight: Font.DemiBold
                                    color: Theme.palette.text
                                }
                            }
                            Rectangle {
                                Layout.fillWidth: true
                                Layout.leftMargin: 24
                                Layout.preferredHeight: 1
                                color: Theme.palette.fieldBorder
                            }
                        }
                    }
                }
                Item {
                    Layout.fillHeight: true
                    Layout.preferredHeight: 24
                }
                PrimaryActionButton {
                    objectName: "daily-spending-done"
                    Layout.alignment: Qt.AlignHCenter
                    Layout.bottomMargin: 32
                    text: qsTr("Done")
                    tint: Theme.palette.indigo
                    busy: sheet.model.isSubmitting
                    onClicked: sheet.model.finish()
                }
            }
        }

        ScrollsWhenShort {
            anchors.fill: parent
            visible: sheet.model.content === DailyChallengeViewModel.RatePurchase

            ColumnLayout {
                width: parent.width
                spacing: 24

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    visible: sheet.model.hasPurchase
                    spacing: 8

                    Text {
                        objectName: "daily-purchase-title"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: sheet.model.purchaseTitle
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 19
                        font.bold: true
                        color: Theme.palette.text
                    }
                    Text {
                        Layout.alignment: Qt.AlignHCenter
                        text: sheet.model.purchaseAmount
                        textFormat: Text.PlainText
                        font.pixelSize: 26
                        font.weight: Font.DemiBold
                        color: Theme.palette.text
                    }
                    Text {
                        Layout.alignment: Qt.AlignHCenter
                        text: sheet.model.purchaseDate
                        textFormat: Text.PlainText
                        font.pixelSize: 11
                        color: Theme.palette.secondaryText
                    }
                }
                Text {
                    Layout.alignment: Qt.AlignHCenter
                    visible: sheet.model.hasPurchase
                    text: qsTr("Was this worth it?")
                    textFormat: Text.PlainText
                    font.pixelSize: 14
                    color: Theme.palette.secondaryText
                }
                RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    visible: sheet.model.hasPurchase
                    spacing: 16

                    RatingButton {
                        objectName: "daily-worth-it"
                        text: qsTr("Worth It 👍")
                        tint: Theme.palette.indigo
                        labelColor: Theme.palette.surface
                    }
                    RatingButton {
                        objectName: "daily-regret"
                        text: qsTr("Regret 👎")
                        tint: Theme.palette.fieldBorder
                        labelColor: Theme.palette.text
                    }
                }
                Text {
                    Layout.alignment: Qt.AlignHCenter
                    visible: !sheet.model.hasPurchase
                    text: qsTr("No recent purchases found.")
                    textFormat: Text.PlainText
                    font.pixelSize: 13
                    color: Theme.palette.secondaryText
                }
                // Never busy: each press sends its own completion.
                PrimaryActionButton {
                    objectName: "daily-done-anyway"
                    Layout.alignment: Qt.AlignHCenter
                    visible: !sheet.model.hasPurchase
                    text: qsTr("Done anyway")
                    tint: Theme.palette.indigo
                    onClicked: sheet.model.finish()
                }
            }
        }

        DailyReviewContent {
            anchors.fill: parent
            visible: sheet.model.content === DailyChallengeViewModel.ReviewTransactions

            model: sheet.model
            sheetHost: sheet.sheetHost
        }

        DailyTriviaContent {
            anchors.fill: parent
            visible: sheet.model.content === DailyChallengeViewModel.Trivia

            model: sheet.model
            sheetHost: sheet.sheetHost
            onCloseRequested: sheet.closeRequested()
        }
    }

    // The symbol, name, description and coin pill over the claim and the self-completing
    // challenge.
    component Header: ColumnLayout {
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        Layout.topMargin: 24
        spacing: 32

        Symbol {
            Layout.alignment: Qt.AlignHCenter
            name: sheet.model.cardIcon
            size: 64
            color: Theme.palette.indigo
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 8

            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: sheet.model.name
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 19
                font.bold: true
                color: Theme.palette.text
            }
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                text: sheet.model.challengeDescription
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 13
                color: Theme.palette.secondaryText
            }
        }
        Capsule {
            Layout.alignment: Qt.AlignHCenter
            tint: Theme.palette.warning
            symbol: "bitcoinsign.circle.fill"
            symbolSize: 14
            spacing: 4
            text: qsTr("+%n coins", "", sheet.model.coinReward)
            fillOpacity: 0.1
            horizontalInset: 14
            verticalInset: 7
        }
    }

    component RatingButton: FilledButton {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        topPadding: 14
        bottomPadding: 14
        cornerRadius: 14
        onClicked: sheet.model.finish()
    }
}

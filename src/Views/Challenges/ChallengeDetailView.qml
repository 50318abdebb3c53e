pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// One challenge explained: what it asks, the progress of one already joined, what it pays, how
// its kind is judged, and a start button for one that can still be joined. Starting hands the
// join to the screen that opened this one and goes back to it.
Item {
    id: view

    required property ChallengeDetailModel detail

    signal closeRequested()

    objectName: "challenge-detail"
    implicitWidth: 520
    implicitHeight: 640

    function tintColor(tint: int): color {
        switch (tint) {
        case ChallengeCardTint.Accent:
            return Theme.palette.indigo;
        case ChallengeCardTint.Green:
            return Theme.palette.brand;
        case ChallengeCardTint.Orange:
            return Theme.palette.orange;
        case ChallengeCardTint.Red:
            return Theme.palette.systemRed;
        }
        return Qt.alpha(Theme.palette.indigo, 0.7);
    }

    Connections {
        target: view.detail
        function onCloseRequested() {
            view.closeRequested()
        }
    }

    PushedBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Challenge")
        onDismissed: view.closeRequested()
    }

    AppBackground {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        columns: ScreenColumns.Readable

        ScrollView {
            id: scroller

            anchors.fill: parent
            contentWidth: availableWidth

            ColumnLayout {
                x: 24
                width: scroller.availableWidth - 48
                spacing: 20

                Item {
                    Layout.preferredHeight: 16
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: 8
                    spacing: 12

                    Item {
                        Layout.fillWidth: true
                        Layout.preferredHeight: Math.max(iconWell.height, titleColumn.height)

                        Rectangle {
                            id: iconWell

                            anchors.verticalCenter: parent.verticalCenter
                            width: 52
                            height: 52
                            radius: 26
                            color: Qt.alpha(Theme.palette.indigo, 0.12)

                            Symbol {
                                anchors.centerIn: parent
                                name: view.detail.icon
                                size: 24
                                color: Theme.palette.indigo
                            }
                        }
                        Column {
                            id: titleColumn

                            anchors.verticalCenter: parent.verticalCenter
                            x: iconWell.width + 12
                            width: parent.width - x
                            spacing: 4

                            Text {
                                objectName: "challenge-detail-title"
                                width: parent.width
                                text: view.detail.title
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font.pixelSize: 19
                                font.bold: true
                                color: Theme.palette.text
                            }
                            Text {
                                objectName: "challenge-detail-days"
                                visible: view.detail.durationDays >= 0
                                text: qsTr("%n days to finish", "", view.detail.durationDays)
                                textFormat: Text.PlainText
                                font.pixelSize: 11
                                color: Theme.palette.secondaryText
                            }
                        }
                    }
                    Text {
                        Layout.fillWidth: true
                        text: view.detail.blurb
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 13
                        color: Theme.palette.secondaryText
                    }
                }

                RaisedCard {
                    objectName: "challenge-detail-progress"
                    Layout.fillWidth: true
                    Layout.preferredHeight: progressColumn.implicitHeight + 32
                    visible: view.detail.hasProgress
                    cornerRadius: 16

                    ColumnLayout {
                        id: progressColumn

                        x: 16
                        y: 16
                        width: parent.width - 32
                        spacing: 12

                        RowLayout {
                            Layout.fillWidth: true

                            Text {
                                Layout.fillWidth: true
                                text: qsTr("Progress")
                                textFormat: Text.PlainText
                                font.pixelSize: 11
                                font.weight: Font.DemiBold
                                color: Theme.palette.secondaryText
                            }
                            ChallengeChip {
                                objectName: "challenge-detail-status"
                                text: view.detail.statusLabel
                                tint: view.detail.statusTint === ChallengeCardTint.Red
                                      ? Theme.palette.danger
                                      : view.tintColor(view.detail.statusTint)
                                fill: Qt.alpha(tint, 0.1)
                            }
                        }
                        ProgressTrack {
                            objectName: "challenge-detail-bar"
                            Layout.fillWidth: true
                            Layout.preferredHeight: 10
                            visible: view.detail.progressCaption.length > 0
                            fraction: view.detail.progressFraction
                            tint: view.tintColor(view.detail.progressTint)
                            spokenProgress: view.detail.progressCaption
                        }
                        // The bar says it.
                        Text {
                            Accessible.ignored: true
                            Layout.fillWidth: true
                            visible: view.detail.progressCaption.length > 0
                            text: view.detail.progressCaption
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: 11
                            font.weight: Font.Medium
                            color: Theme.palette.text
                        }
                        Rectangle {
                            Layout.fillWidth: true
                            Layout.preferredHeight: 1
                            color: Theme.palette.fieldBorder
                        }
                        ChallengeChip {
                            objectName: "challenge-detail-countdown"
                            symbol: "clock"
                            text: view.detail.countdown
                            tint: view.detail.countdownUrgent ? Theme.palette.danger
                                                              : Theme.palette.secondaryText
                            fill: Qt.alpha(tint, 0.1)
                        }
                    }
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 10

                    Text {
                        text: qsTr("What you get")
                        textFormat: Text.PlainText
                        font.pixelSize: 11
                        font.weight: Font.DemiBold
                        color: Theme.palette.secondaryText
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        spacing: 12

                        // "XP" reads the same in every language.
                        RewardTile {
                            symbol: "star.fill"
                            tint: Theme.palette.indigo
                            figure: "+" + view.detail.xpReward
                            label: "XP"
                        }
                        RewardTile {
                            objectName: "challenge-detail-coins"
                            symbol: "bitcoinsign.circle.fill"
                            tint: Theme.palette.warning
                            figure: "+" + view.detail.coinReward
                            label: view.detail.coinLabel
                        }
                    }
                }

                RaisedCard {
                    Layout.fillWidth: true
                    Layout.preferredHeight: howColumn.implicitHeight + 32
                    cornerRadius: 16

                    ColumnLayout {
                        id: howColumn

                        x: 16
                        y: 16
                        width: parent.width - 32
                        spacing: 8

                        Text {
                            text: qsTr("How it works")
                            textFormat: Text.PlainText
                            font.pixelSize: 11
                            font.weight: Font.DemiBold
                            color: Theme.palette.secondaryText
                        }
                        Text {
                            objectName: "challenge-detail-how"
                            Layout.fillWidth: true
                            text: view.detail.howItWorks
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: 13
                            color: Theme.palette.text
                        }
                    }
                }

                FilledButton {
                    objectName: "challenge-detail-start"
                    Layout.fillWidth: true
                    Layout.topMargin: 4
                    visible: view.detail.canStart
                    enabled: !view.detail.isEnrolling
                    topPadding: 15
                    bottomPadding: 15
                    text: view.detail.isEnrolling ? qsTr("Starting…") : qsTr("Start this challenge")
                    tint: Theme.palette.indigo
                    labelColor: Theme.palette.surface
                    cornerRadius: 14
                    font.pixelSize: 14
                    onClicked: view.detail.start()
                }
                Item {
                    Layout.preferredHeight: 16
                }
            }
        }
    }

    component RewardTile: RaisedCard {
        id: tile

        property string symbol
        property color tint
        property string figure
        property string label

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        Layout.preferredHeight: tileColumn.implicitHeight + 28
        cornerRadius: 14

        ColumnLayout {
            id: tileColumn

            x: 14
            y: 14
            width: parent.width - 28
            spacing: 6

            Symbol {
                name: tile.symbol
                size: 18
                color: tile.tint
            }
            Text {
                text: tile.figure
                textFormat: Text.PlainText
                font.pixelSize: 17
                font.bold: true
                color: Theme.palette.text
            }
            Text {
                text: tile.label
                textFormat: Text.PlainText
                font.pixelSize: 10
                color: Theme.palette.secondaryText
            }
        }
    }
}

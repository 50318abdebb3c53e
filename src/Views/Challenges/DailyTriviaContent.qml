pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// Today's trivia question with its options. A choice is sent once: the options stop answering
// while it travels and after the result came. The model completes a right answer and closes the
// sheet; the result card stays when that fails, and "Awesome!" then only closes.
Item {
    id: content

    required property DailyChallengeViewModel model
    // Where the result is told to a screen reader: a right answer closes the sheet at once.
    property SheetHost sheetHost: null

    // The result a right answer has, told as the sheet goes.
    property string untoldResult

    signal closeRequested()

    // Tells a reader the result as it is now, read from the model rather than from the card's
    // bindings, which may not have followed it yet. A wrong answer keeps the sheet and is told at
    // once; a right one closes the sheet, and is told once the keyboard has gone back beneath it,
    // so that the reader's words for where it lands do not cut the result short.
    function tellResult() {
        const verdict = content.model.resultCorrect ? qsTr("Correct!")
                                                    : qsTr("Not quite. Try again tomorrow")
        const sentence = content.model.coinsEarned >= 0
                ? verdict + " " + qsTr("+%n coins earned", "", content.model.coinsEarned)
                : verdict
        if (content.model.resultCorrect)
            content.untoldResult = sentence
        else
            content.sheetHost?.announce(sentence)
    }

    Component.onDestruction: {
        if (content.untoldResult.length > 0)
            content.sheetHost?.announce(content.untoldResult)
    }

    ColumnLayout {
        anchors.centerIn: parent
        width: parent.width
        visible: !content.model.hasQuestion
        spacing: 16

        Text {
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("No trivia available today.")
            textFormat: Text.PlainText
            font.pixelSize: 13
            color: Theme.palette.secondaryText
        }
        // Skipping completes the challenge like any other completion.
        PrimaryActionButton {
            objectName: "daily-trivia-skip"
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Skip")
            tint: Theme.palette.indigo
            onClicked: content.model.finish()
        }
    }

    ColumnLayout {
        anchors.fill: parent
        visible: content.model.hasQuestion
        spacing: 0

        ScrollView {
            id: scroller

            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth

            ColumnLayout {
                x: 24
                width: scroller.availableWidth - 48
                spacing: 20

                Item {
                    Layout.preferredHeight: 4
                }
                Capsule {
                    tint: Theme.palette.indigo
                    text: content.model.questionCategory
                    fillOpacity: 0.1
                    horizontalInset: 10
                    verticalInset: 4
                }
                Text {
                    objectName: "daily-trivia-question"
                    Layout.fillWidth: true
                    text: content.model.question
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 17
                    font.bold: true
                    color: Theme.palette.text
                }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 12

                    Repeater {
                        model: content.model.options

                        Option {}
                    }
                }
                ResultCard {
                    Layout.fillWidth: true
                    visible: content.model.hasResult
                }
                Item {
                    Layout.preferredHeight: 4
                }
            }
        }
        PrimaryActionButton {
            objectName: "daily-trivia-awesome"
            Layout.alignment: Qt.AlignHCenter
            Layout.bottomMargin: 32
            visible: content.model.resultCorrect
            text: qsTr("Awesome!")
            tint: Theme.palette.indigo
            onClicked: content.closeRequested()
        }
    }

    component Option: Button {
        id: option

        required property int index
        required property string modelData
        readonly property bool selected: content.model.selectedIndex === index
        readonly property bool rightPick: selected && content.model.hasResult
                                          && content.model.resultCorrect
        readonly property bool wrongPick: selected && content.model.hasResult
                                          && !content.model.resultCorrect

        objectName: "daily-trivia-option-" + index
        Layout.fillWidth: true
        enabled: !content.model.hasResult
        padding: 14
        text: modelData
        onClicked: content.model.chooseOption(index)
        contentItem: RowLayout {
            Text {
                Layout.fillWidth: true
                text: option.text
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 13
                color: option.rightPick ? Theme.palette.surface
                                        : option.wrongPick ? "white" : Theme.palette.text
            }
            Symbol {
                visible: option.rightPick || option.wrongPick
                name: option.rightPick ? "checkmark" : "xmark"
                size: 13
                color: option.rightPick ? Theme.palette.surface : "white"
            }
        }
        background: Rectangle {
            radius: 12
            color: option.rightPick ? Theme.palette.indigo
                                    : option.wrongPick ? Qt.alpha(Theme.palette.systemRed, 0.8)
                                                       : Theme.palette.fieldFill
            border.width: 1
            border.color: option.selected ? Theme.palette.indigo : Theme.palette.fieldBorder
        }
    }

    component ResultCard: Rectangle {
        id: result

        readonly property bool correct: content.model.resultCorrect

        objectName: "daily-trivia-result"
        onVisibleChanged: {
            if (visible)
                content.tellResult()
        }
        implicitHeight: Math.max(resultSymbol.height, resultText.height) + 28
        radius: 12
        color: correct ? Qt.alpha(Theme.palette.indigo, 0.1) : Qt.alpha(Theme.palette.systemRed, 0.08)

        Symbol {
            id: resultSymbol

            x: 14
            anchors.verticalCenter: parent.verticalCenter
            name: result.correct ? "checkmark.circle.fill" : "xmark.circle.fill"
            size: 20
            color: result.correct ? Theme.palette.indigo : Theme.palette.systemRed
        }
        Column {
            id: resultText

            x: resultSymbol.x + resultSymbol.width + 10
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - x - 14
            spacing: 2

            Text {
                width: parent.width
                text: result.correct ? qsTr("Correct!") : qsTr("Not quite. Try again tomorrow")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 12
                font.weight: Font.DemiBold
                color: Theme.palette.text
            }
            Text {
                objectName: "daily-trivia-coins"
                visible: content.model.coinsEarned >= 0
                text: qsTr("+%n coins earned", "", content.model.coinsEarned)
                textFormat: Text.PlainText
                font.pixelSize: 10
                color: Theme.palette.secondaryText
            }
        }
    }
}

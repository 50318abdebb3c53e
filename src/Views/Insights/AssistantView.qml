pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The assistant chat: the conversation, its starter questions while it is empty, the typing row
// while an answer is on its way, the failure of the last question, and the input bar. The chip
// beside the title shows the app-wide coin count. The newest row is scrolled into view whenever
// a question or an answer joins the conversation, not when the sheet first shows.
Item {
    id: view

    signal closeRequested()

    objectName: "assistant"
    implicitWidth: 520
    implicitHeight: 640

    AssistantScreen {
        id: screen
    }
    Component.onCompleted: screen.appear()

    function ask(text: string) {
        input.focus = false
        screen.ask(text)
    }

    PushedBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Ask Orvanta")
        showsBack: false
        onDismissed: view.closeRequested()
    }
    Row {
        objectName: "assistant-coins"
        visible: screen.knowsCoins
        anchors.right: bar.right
        anchors.rightMargin: 16
        anchors.verticalCenter: bar.verticalCenter
        spacing: 4
        readonly property bool speaksForContent: true
        Accessible.role: Accessible.StaticText
        Accessible.name: qsTr("%n coins", "", screen.coins)

        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: "bitcoinsign.circle.fill"
            size: 11
            color: Theme.palette.warning
        }
        Text {
            id: coinCount
            objectName: "assistant-coins-count"
            anchors.verticalCenter: parent.verticalCenter
            text: Formatting.chosen.count(screen.coins)
            textFormat: Text.PlainText
            font.pixelSize: 11
            font.weight: Font.DemiBold
            color: Theme.palette.warning
        }
    }

    AppBackground {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        columns: ScreenColumns.Readable

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            Flickable {
                id: conversation

                // Set once the sheet has shown, so that only later changes scroll.
                property bool follows: false
                readonly property int count: screen.model.messageList.count

                objectName: "assistant-conversation"
                Layout.fillWidth: true
                Layout.fillHeight: true
                clip: true
                contentWidth: width
                contentHeight: thread.implicitHeight + 32
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}
                Component.onCompleted: follows = true

                function scrollToNewest() {
                    if (!follows || (count === 0 && !screen.model.isSending))
                        return
                    const end = Math.max(0, contentHeight - height)
                    if (end <= contentY)
                        return
                    scrolling.to = end
                    scrolling.restart()
                }

                // Qt 6.4 describes Qt.callLater to the QML tools as a value, not a method.
                onCountChanged: Qt.callLater(scrollToNewest) // qmllint disable type
                Connections {
                    target: screen.model
                    function onIsSendingChanged() {
                        Qt.callLater(conversation.scrollToNewest) // qmllint disable type
                    }
                }
                NumberAnimation {
                    id: scrolling
                    target: conversation
                    property: "contentY"
                    duration: 200
                    easing.type: Easing.OutQuad
                }

                Column {
                    id: thread

                    y: 16
                    width: conversation.width
                    spacing: 12

                    // The starter questions of an empty chat, gone for good after the first.
                    Column {
                        objectName: "assistant-empty"
                        width: parent.width
                        visible: conversation.count === 0
                        spacing: 20

                        Item {
                            width: 1
                            height: 4
                        }
                        Symbol {
                            anchors.horizontalCenter: parent.horizontalCenter
                            name: "sparkles"
                            size: 40
                            color: Theme.palette.brand
                        }
                        Column {
                            x: 24
                            width: parent.width - 48
                            spacing: 6

                            Text {
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                text: qsTr("Ask about your money")
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font.pixelSize: 17
                                font.bold: true
                                color: Theme.palette.text
                                Accessible.role: Accessible.Heading
                                Sheet.title: text
                            }
                            Text {
                                width: parent.width
                                horizontalAlignment: Text.AlignHCenter
                                text: qsTr("Orvanta answers using your own accounts, spending, and goals. It shares general information, not financial advice.")
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font.pixelSize: 12
                                color: Theme.palette.secondaryText
                            }
                        }
                        Column {
                            id: suggestions
                            x: 16
                            width: parent.width - 32
                            spacing: 10

                            Repeater {
                                model: screen.model.suggestedQuestions

                                AbstractButton {
                                    id: suggestion

                                    required property string modelData
                                    required property int index

                                    objectName: "assistant-suggestion-" + index
                                    // Not the parent's: a closing chat takes the questions out
                                    // of their column before it ends their bindings.
                                    width: suggestions.width
                                    text: modelData
                                    readonly property bool speaksForContent: true
                                    Accessible.role: Accessible.Button
                                    Accessible.name: modelData
                                    leftPadding: 16
                                    rightPadding: 16
                                    topPadding: 14
                                    bottomPadding: 14
                                    onClicked: view.ask(suggestion.modelData)
                                    contentItem: RowLayout {
                                        spacing: 8

                                        Text {
                                            Layout.fillWidth: true
                                            text: suggestion.modelData
                                            textFormat: Text.PlainText
                                            wrapMode: Text.Wrap
                                            font.pixelSize: 12
                                            font.weight: Font.Medium
                                            color: Theme.palette.text
                                        }
                                        Symbol {
                                            name: "arrow.up.right"
                                            size: 12
                                            font.weight: Font.DemiBold
                                            color: Theme.palette.secondaryText
                                        }
                                    }
                                    background: Rectangle {
                                        radius: 14
                                        color: Theme.palette.fieldFill

                                        HoverHighlight {
                                            cornerRadius: 14
                                        }
                                    }
                                }
                            }
                        }
                    }

                    Repeater {
                        model: screen.model.messageList

                        Item {
                            id: message

                            required property string role
                            required property string content
                            readonly property bool fromUser: role === "user"

                            width: conversation.width
                            height: bubble.height

                            Text {
                                id: natural
                                visible: false
                                text: message.content
                                textFormat: Text.PlainText
                                font.pixelSize: 13
                            }
                            Rectangle {
                                id: bubble
                                objectName: message.fromUser ? "assistant-bubble-user"
                                                             : "assistant-bubble-answer"
                                x: message.fromUser ? parent.width - 16 - width : 16
                                width: body.width + 28
                                height: body.implicitHeight + 20
                                radius: 18
                                color: message.fromUser ? Theme.palette.brand
                                                        : Theme.palette.fieldFill

                                TextEdit {
                                    id: body
                                    x: 14
                                    y: 10
                                    width: Math.min(Math.ceil(natural.implicitWidth) + 1,
                                                    message.width - 32 - 40 - 28)
                                    text: message.content
                                    textFormat: TextEdit.PlainText
                                    wrapMode: TextEdit.Wrap
                                    readOnly: true
                                    selectByMouse: true
                                    font.pixelSize: 13
                                    color: message.fromUser ? "white" : Theme.palette.text
                                    selectionColor: Qt.alpha(Theme.palette.text, 0.25)
                                    Accessible.role: Accessible.StaticText
                                    Accessible.name: message.content
                                }
                            }
                        }
                    }

                    // While an answer is on its way: the typing row, shaped like an answer.
                    Item {
                        width: conversation.width
                        height: typing.height
                        visible: screen.model.isSending

                        Rectangle {
                            id: typing
                            objectName: "assistant-typing"
                            x: 16
                            width: dots.implicitWidth + 32
                            height: dots.implicitHeight + 24
                            radius: 18
                            color: Theme.palette.fieldFill
                            Accessible.role: Accessible.StaticText
                            Accessible.name: qsTr("Orvanta is typing")

                            Row {
                                id: dots
                                anchors.centerIn: parent
                                spacing: 5

                                Repeater {
                                    model: 3

                                    Rectangle {
                                        id: dot

                                        required property int index

                                        width: 7
                                        height: 7
                                        radius: 3.5
                                        color: Theme.palette.secondaryText

                                        SequentialAnimation on opacity {
                                            running: typing.visible
                                            loops: Animation.Infinite

                                            PauseAnimation {
                                                duration: 200 * dot.index
                                            }
                                            NumberAnimation {
                                                from: 0.3
                                                to: 1
                                                duration: 600
                                                easing.type: Easing.InOutQuad
                                            }
                                            NumberAnimation {
                                                from: 1
                                                to: 0.3
                                                duration: 600
                                                easing.type: Easing.InOutQuad
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }

            ErrorBanner {
                objectName: "assistant-error"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.bottomMargin: 8
                message: screen.model.error
            }

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: inputRow.implicitHeight + 20
                color: Theme.palette.surface

                RowLayout {
                    id: inputRow

                    x: 16
                    y: 10
                    width: parent.width - 32
                    spacing: 10

                    ScrollView {
                        id: inputScroll
                        objectName: "assistant-input-box"

                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignBottom
                        // One line to four, then the field scrolls.
                        Layout.preferredHeight: Math.min(input.implicitHeight,
                                                         4 * lines.height + input.topPadding
                                                         + input.bottomPadding)

                        ProseArea {
                            id: input
                            objectName: "assistant-input"
                            text: screen.draft
                            placeholderText: qsTr("Ask Orvanta…")
                            placeholderTextColor: Qt.alpha(Theme.palette.secondaryText, 0.7)
                            wrapMode: TextEdit.Wrap
                            font.pixelSize: 13
                            color: Theme.palette.text
                            leftPadding: 14
                            rightPadding: 14
                            topPadding: 10
                            bottomPadding: 10
                            Accessible.name: qsTr("Ask Orvanta…")
                            onTextChanged: screen.draft = text
                            // Return asks; Shift+Return starts a new line.
                            Keys.onReturnPressed: event => view.submit(event)
                            Keys.onEnterPressed: event => view.submit(event)
                            background: Rectangle {
                                radius: 20
                                color: Theme.palette.fieldFill

                                FocusRing {
                                    shown: input.activeFocus
                                           && FieldRules.isKeyboardFocus(input.focusReason)
                                    cornerRadius: parent.radius
                                }
                            }

                            FontMetrics {
                                id: lines
                                font: input.font
                            }
                        }
                    }

                    AbstractButton {
                        id: send
                        objectName: "assistant-send"
                        Layout.alignment: Qt.AlignBottom
                        implicitWidth: 36
                        implicitHeight: 36
                        enabled: screen.canSend
                        Accessible.role: Accessible.Button
                        Accessible.name: qsTr("Send")
                        onClicked: view.ask(screen.draft)
                        contentItem: Symbol {
                            name: "arrow.up"
                            size: 16
                            font.bold: true
                            color: "white"
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                        }
                        background: Rectangle {
                            radius: 18
                            color: screen.canSend ? Theme.palette.brand : Theme.palette.fieldBorder

                            FocusRing {
                                shown: send.visualFocus
                                cornerRadius: 18
                            }
                        }

                        GlassSurface {
                            shape: "circle"
                            fallback: screen.canSend ? Theme.palette.brand
                                                     : Theme.palette.fieldBorder
                        }
                    }
                }
            }
        }
    }

    function submit(event: KeyEvent) {
        if (event.modifiers & Qt.ShiftModifier) {
            event.accepted = false
            return
        }
        event.accepted = true
        view.ask(screen.draft)
    }
}

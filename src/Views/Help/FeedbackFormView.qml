import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The feedback form of a sheet: one message to the team, sent through its model, then a thank
// you. The sheet's close button reads "Cancel" on the form and "Done" once the message went.
Item {
    id: form

    required property FeedbackFormViewModel vm

    objectName: "feedback-form"
    Sheet.cancelTitle: vm.didSend ? SheetClose.Done : SheetClose.Cancel

    Text {
        id: title
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        height: 38
        verticalAlignment: Text.AlignVCenter
        text: qsTr("Feedback")
        Accessible.role: Accessible.Heading
        Sheet.title: text
        textFormat: Text.PlainText
        font.pixelSize: 15
        font.weight: Font.DemiBold
        color: Theme.palette.text
    }

    AppBackground {
        anchors.top: title.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        columns: ScreenColumns.Readable

        PinnedActionBar {
            anchors.fill: parent
            visible: !form.vm.didSend
            // This file's ids, which the tools cannot resolve here: Qt 6.4's Loader refuses bound
            // components, so the file cannot declare ComponentBehavior: Bound.
            // qmllint disable unqualified
            bar: Component {
                PrimaryActionButton {
                    objectName: "feedback-send"
                    text: qsTr("Send")
                    tint: Theme.palette.brand
                    busy: form.vm.isSending
                    enabled: form.vm.canSend
                    onClicked: form.vm.submit()
                }
            }
            // qmllint enable unqualified

            Flickable {
                id: scroller
                anchors.fill: parent
                contentWidth: width
                contentHeight: fields.implicitHeight + 48
                clip: true
                boundsBehavior: contentHeight > height ? Flickable.DragAndOvershootBounds
                                                       : Flickable.StopAtBounds
                ScrollBar.vertical: OverflowScrollBar {}

                ColumnLayout {
                    id: fields
                    x: 24
                    y: 24
                    width: scroller.width - 48
                    spacing: 16

                    FormRefusal {
                        objectName: "feedback-error"
                        message: form.vm.error
                        Layout.fillWidth: true
                    }
                    ColumnLayout {
                        spacing: 6
                        Layout.fillWidth: true

                        Text {
                            text: qsTr("What could be better?")
                            textFormat: Text.PlainText
                            font.pixelSize: 17
                            font.bold: true
                            color: Theme.palette.text
                            wrapMode: Text.WordWrap
                            Layout.fillWidth: true
                        }
                        Text {
                            text: qsTr("This goes to the Orvanta team only. It is never posted anywhere.")
                            textFormat: Text.PlainText
                            font.pixelSize: 12
                            color: Theme.palette.secondaryText
                            wrapMode: Text.WordWrap
                            Layout.fillWidth: true
                        }
                    }
                    ProseArea {
                        id: message
                        objectName: "feedback-message"
                        text: form.vm.message
                        placeholderText: qsTr("Tell us what happened")
                        placeholderTextColor: Qt.rgba(Theme.palette.secondaryText.r, Theme.palette.secondaryText.g,
                                                     Theme.palette.secondaryText.b, 0.5)
                        wrapMode: TextEdit.Wrap
                        font.pixelSize: 14
                        color: Theme.palette.text
                        padding: 16
                        Accessible.name: qsTr("Your feedback")
                        Layout.fillWidth: true
                        Layout.preferredHeight: Math.min(
                                                    Math.max(implicitHeight,
                                                             6 * lineMetrics.height + 32),
                                                    12 * lineMetrics.height + 32)
                        background: Rectangle {
                            radius: 12
                            color: Theme.palette.fieldFill

                            FocusRing {
                                shown: message.activeFocus
                                       && FieldRules.isKeyboardFocus(message.focusReason)
                                cornerRadius: parent.radius
                            }
                        }
                        onTextChanged: form.vm.message = text

                        FontMetrics {
                            id: lineMetrics
                            font.pixelSize: 14
                        }
                    }
                    Text {
                        objectName: "feedback-over-limit"
                        visible: form.vm.excessLength > 0
                        text: qsTr("%1 characters over the limit").arg(form.vm.excessLength)
                        textFormat: Text.PlainText
                        font.pixelSize: 10
                        color: Theme.palette.danger
                        Layout.fillWidth: true
                    }
                }
            }
        }

        ColumnLayout {
            objectName: "feedback-thanks"
            anchors.centerIn: parent
            width: Math.max(0, parent.width - 48)
            visible: form.vm.didSend
            spacing: 12

            Symbol {
                name: "checkmark.circle.fill"
                size: 44
                color: Theme.palette.brand
                Accessible.ignored: true
                Layout.alignment: Qt.AlignHCenter
            }
            Text {
                text: qsTr("Thank you")
                textFormat: Text.PlainText
                font.pixelSize: 19
                font.bold: true
                color: Theme.palette.text
                Layout.alignment: Qt.AlignHCenter
            }
            Text {
                text: qsTr("We read every message, and yours will help us make Orvanta better.")
                textFormat: Text.PlainText
                font.pixelSize: 13
                color: Theme.palette.secondaryText
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                Layout.fillWidth: true
            }
        }
    }

    // Ctrl+Return sends, so Return keeps making new lines in the message.
    Shortcut {
        sequences: ["Ctrl+Return", "Ctrl+Enter"]
        enabled: form.vm.canSend && !form.vm.didSend
        onActivated: form.vm.submit()
    }

    Component.onCompleted: message.forceActiveFocus()
}

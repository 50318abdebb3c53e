pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The disclosure for e-mailed summaries, in the service's own words: tick the agreement and turn
// e-mail on, or decline. The sheet asks to close once the service has recorded the choice; a
// choice it did not record leaves the sheet open with a banner. The sheet's "Close" closes it
// at any time without sending anything.
Item {
    id: view

    signal closeRequested()

    objectName: "cdr-disclosure"
    implicitWidth: 460
    implicitHeight: 640
    readonly property bool isLoaded: consent.model.loadState.phase === ScreenState.Ready

    // As tall as the disclosure and its answers, scrolling past the window's room; the loader
    // and a failed load wait in a small sheet.
    Sheet.fittedHeight: view.isLoaded ? scroller.contentHeight : 200
    // The service words the title with the disclosure; until it has, a title of ours names the
    // sheet to a screen reader (an empty one leaves it to the heading).
    Sheet.title: view.isLoaded ? "" : qsTr("Email Summaries")

    CDRDisclosureConsent {
        id: consent
    }
    Connections {
        target: consent.model
        function onCloseRequested() {
            view.closeRequested()
        }
    }
    Component.onCompleted: consent.load()

    AppBackground {
        anchors.fill: parent
        columns: ScreenColumns.Readable

        ScreenStateView {
            objectName: "cdr-disclosure-load"
            anchors.fill: parent
            screenState: consent.model.loadState

            Flickable {
                id: scroller
                objectName: "cdr-disclosure-content"
                anchors.fill: parent
                contentWidth: width
                contentHeight: column.implicitHeight + 40
                clip: true
                boundsBehavior: contentHeight > height ? Flickable.DragAndOvershootBounds
                                                       : Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {
                    policy: ScrollBar.AsNeeded
                }

                ColumnLayout {
                    id: column
                    x: 20
                    y: 20
                    width: scroller.width - 40
                    spacing: 18

                    Text {
                        objectName: "cdr-disclosure-title"
                        Layout.fillWidth: true
                        text: consent.model.title
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 21
                        font.weight: Font.Bold
                        color: Theme.palette.text
                        Accessible.role: Accessible.Heading
                        Sheet.title: text
                    }
                    Text {
                        Layout.fillWidth: true
                        text: consent.model.body
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 13
                        color: Theme.palette.secondaryText
                    }

                    Rectangle {
                        objectName: "cdr-disclosure-points"
                        Layout.fillWidth: true
                        implicitHeight: points.implicitHeight + 32
                        radius: 14
                        color: Theme.palette.fieldFill
                        ColumnLayout {
                            id: points
                            x: 16
                            y: 16
                            width: parent.width - 32
                            spacing: 12
                            Repeater {
                                model: consent.model.points
                                delegate: RowLayout {
                                    id: point
                                    required property string text
                                    Layout.fillWidth: true
                                    spacing: 10
                                    Rectangle {
                                        Layout.alignment: Qt.AlignTop
                                        Layout.topMargin: 7
                                        implicitWidth: 5
                                        implicitHeight: 5
                                        radius: 2.5
                                        color: Theme.palette.brand
                                    }
                                    Text {
                                        Layout.fillWidth: true
                                        text: point.text
                                        textFormat: Text.PlainText
                                        wrapMode: Text.Wrap
                                        font.pixelSize: 12
                                        color: Theme.palette.text
                                    }
                                }
                            }
                        }
                    }

                    CheckChoice {
                        id: agreement
                        objectName: "cdr-disclosure-agreement"
                        Layout.fillWidth: true
                        isChosen: consent.model.accepted
                        readonly property bool speaksForContent: true
                        Accessible.name: consent.model.checkbox
                        onClicked: consent.model.accepted = !consent.model.accepted
                        contentItem: RowLayout {
                            spacing: 12
                            Symbol {
                                Layout.alignment: Qt.AlignTop
                                name: agreement.checked ? "checkmark.square.fill" : "square"
                                size: 20
                                color: agreement.checked ? Theme.palette.brand
                                                         : Theme.palette.secondaryText
                            }
                            Text {
                                Layout.fillWidth: true
                                text: consent.model.checkbox
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font.pixelSize: 13
                                font.weight: Font.Medium
                                color: Theme.palette.text
                            }
                        }
                        padding: 14
                        background: Rectangle {
                            radius: 14
                            color: Theme.palette.fieldFill
                        }
                    }

                    ErrorBanner {
                        objectName: "cdr-disclosure-error"
                        Layout.fillWidth: true
                        message: consent.model.answerError
                    }

                    AbstractButton {
                        id: turnOn
                        objectName: "cdr-disclosure-turn-on"
                        Layout.fillWidth: true
                        enabled: consent.model.canTurnOnEmail
                        text: consent.model.turnOnEmailTitle
                        Accessible.role: Accessible.Button
                        Accessible.name: text
                        onClicked: consent.turnOnEmail()
                        topPadding: 15
                        bottomPadding: 15
                        contentItem: Text {
                            horizontalAlignment: Text.AlignHCenter
                            text: turnOn.text
                            textFormat: Text.PlainText
                            font.pixelSize: 14
                            font.weight: Font.DemiBold
                            color: consent.model.accepted ? "black" : Theme.palette.secondaryText
                        }
                        background: Rectangle {
                            radius: 14
                            color: Theme.palette.brand
                            opacity: consent.model.accepted ? 1 : 0.3
                        }
                    }

                    AbstractButton {
                        id: declineButton
                        objectName: "cdr-disclosure-decline"
                        Layout.fillWidth: true
                        enabled: !consent.model.isWorking
                        text: consent.model.declineTitle
                        Accessible.role: Accessible.Button
                        Accessible.name: text
                        onClicked: consent.decline()
                        contentItem: Text {
                            horizontalAlignment: Text.AlignHCenter
                            text: declineButton.text
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: 13
                            color: Theme.palette.secondaryText
                        }
                        background: null
                    }

                    Text {
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: consent.model.footnoteText
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 10
                        color: Theme.palette.secondaryText
                    }
                }
            }
        }
    }
}

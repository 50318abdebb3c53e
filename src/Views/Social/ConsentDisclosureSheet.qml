pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// A disclosure the service supplies, in its own words, and the user's answer: tick the sentence
// and agree, or decline. A spinner stands in until the caller has the disclosure. The sheet asks
// to close after every answer; the caller reports a refusal where it shows its own state.
Item {
    id: sheet

    required property ConsentDisclosureForm form
    // The agree button's title, translated by the caller.
    required property string acceptTitle

    signal closeRequested()

    objectName: "consent-disclosure"
    implicitWidth: 460
    implicitHeight: 640
    // As tall as the disclosure and its answers, scrolling past the window's room; the spinner
    // waits in a small sheet.
    Sheet.fittedHeight: sheet.form.hasDisclosure ? scroller.contentHeight : 200
    Sheet.cancelTitle: SheetClose.Close

    Connections {
        target: sheet.form
        function onAnswered() {
            sheet.closeRequested()
        }
    }

    AppBackground {
        anchors.fill: parent
        columns: ScreenColumns.Readable

        BusySpinner {
            objectName: "consent-disclosure-loading"
            anchors.centerIn: parent
            visible: !sheet.form.hasDisclosure
            running: visible
            color: Theme.palette.brand
        }

        Flickable {
            id: scroller
            objectName: "consent-disclosure-content"
            anchors.fill: parent
            visible: sheet.form.hasDisclosure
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
                    objectName: "consent-disclosure-title"
                    Layout.fillWidth: true
                    text: sheet.form.title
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
                    text: sheet.form.body
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 13
                    color: Theme.palette.secondaryText
                }

                Rectangle {
                    objectName: "consent-disclosure-points"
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
                            model: sheet.form.points
                            delegate: RowLayout {
                                id: point
                                required property string modelData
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
                                    text: point.modelData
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
                    objectName: "consent-disclosure-agreement"
                    Layout.fillWidth: true
                    isChosen: sheet.form.accepted
                    readonly property bool speaksForContent: true
                    Accessible.name: sheet.form.checkbox
                    onClicked: sheet.form.accepted = !sheet.form.accepted
                    padding: 14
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
                            text: sheet.form.checkbox
                            textFormat: Text.PlainText
                            wrapMode: Text.Wrap
                            font.pixelSize: 13
                            font.weight: Font.Medium
                            color: Theme.palette.text
                        }
                    }
                    background: Rectangle {
                        radius: 14
                        color: Theme.palette.fieldFill
                    }
                }

                AbstractButton {
                    id: agree
                    objectName: "consent-disclosure-agree"
                    Layout.fillWidth: true
                    enabled: sheet.form.canAgree
                    text: sheet.acceptTitle
                    Accessible.role: Accessible.Button
                    Accessible.name: text
                    onClicked: sheet.form.agree()
                    topPadding: 15
                    bottomPadding: 15
                    contentItem: Text {
                        horizontalAlignment: Text.AlignHCenter
                        text: agree.text
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 14
                        font.weight: Font.DemiBold
                        color: sheet.form.accepted ? "black" : Theme.palette.secondaryText
                    }
                    background: Rectangle {
                        radius: 14
                        color: Qt.alpha(Theme.palette.brand, sheet.form.accepted ? 1 : 0.3)
                    }
                }

                AbstractButton {
                    id: decline
                    objectName: "consent-disclosure-decline"
                    Layout.fillWidth: true
                    enabled: sheet.form.canDecline
                    text: sheet.form.declineTitle
                    Accessible.role: Accessible.Button
                    Accessible.name: text
                    onClicked: sheet.form.decline()
                    contentItem: Text {
                        horizontalAlignment: Text.AlignHCenter
                        text: decline.text
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 13
                        color: Theme.palette.secondaryText
                    }
                    background: null
                }
            }
        }
    }
}

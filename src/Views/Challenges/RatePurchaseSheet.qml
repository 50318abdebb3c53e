pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pelfin

// The rate-a-purchase mission: the latest purchase, and two answers that both complete the
// mission and close at once; which one was chosen is not kept. "Cancel" closes without either.
Item {
    id: sheet

    required property ChallengeTransactionsSheet model

    signal closeRequested()

    objectName: "rate-purchase-sheet"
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
        text: qsTr("Worth It?")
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
            objectName: "rate-failure"
            anchors.fill: parent
            visible: sheet.model.state.phase === ScreenState.Failed
            message: sheet.model.state.message
            onRetried: sheet.model.state.retry()
        }
        Text {
            objectName: "rate-no-purchase"
            anchors.centerIn: parent
            visible: sheet.model.state.phase === ScreenState.Empty
            text: qsTr("No recent purchases found.")
            textFormat: Text.PlainText
            font.pixelSize: 13
            color: Theme.palette.secondaryText
        }
        ScrollsWhenShort {
            anchors.fill: parent
            visible: sheet.model.state.phase === ScreenState.Ready

            ColumnLayout {
                width: parent.width
                spacing: 24

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    Layout.topMargin: 24
                    spacing: 8

                    Text {
                        objectName: "rate-purchase-name"
                        Layout.fillWidth: true
                        horizontalAlignment: Text.AlignHCenter
                        text: sheet.model.purchaseName
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 17
                        font.bold: true
                        color: Theme.palette.text
                    }
                    Text {
                        objectName: "rate-purchase-amount"
                        Layout.alignment: Qt.AlignHCenter
                        text: sheet.model.purchaseAmount
                        textFormat: Text.PlainText
                        font.pixelSize: 24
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
                    text: qsTr("Was this worth it?")
                    textFormat: Text.PlainText
                    font.pixelSize: 14
                    color: Theme.palette.secondaryText
                }
                RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: 24
                    Layout.rightMargin: 24
                    Layout.bottomMargin: 24
                    spacing: 16

                    Choice {
                        objectName: "rate-worth-it"
                        text: qsTr("Worth It")
                        tint: Theme.palette.indigo
                        labelColor: Theme.palette.surface
                    }
                    Choice {
                        objectName: "rate-regret"
                        text: qsTr("Regret")
                        tint: Theme.palette.fieldBorder
                        labelColor: Theme.palette.text
                    }
                }
            }
        }
    }

    component Choice: FilledButton {
        Layout.fillWidth: true
        Layout.preferredWidth: 1
        topPadding: 14
        bottomPadding: 14
        cornerRadius: 14
        onClicked: sheet.model.finish()
    }
}

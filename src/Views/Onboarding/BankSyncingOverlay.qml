import QtQuick
import QtQuick.Layouts
import Pelfin

// Covers the connect-bank screen while a new connection is confirmed: the turning ring while the
// connection is polled, then a check mark once it is live. A bank that is live but has not sent
// its first data yet gets "Got it", since nothing else would move the screen on.
Rectangle {
    id: overlay

    // Live, rather than still being polled.
    property bool isConnected: false
    property bool isAwaitingFirstData: false

    signal acknowledged()

    objectName: "bank-syncing-overlay"
    color: Theme.palette.screenBackground

    // Nothing under the overlay reacts while it stands.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.AllButtons
        hoverEnabled: true
        onWheel: wheel => wheel.accepted = true
    }

    Loader {
        anchors.centerIn: parent
        width: parent.width - 64
        sourceComponent: overlay.isConnected ? connectedForm : syncingForm
    }

    Component {
        id: syncingForm

        ColumnLayout {
            spacing: 32

            SyncingIndicator {
                Layout.alignment: Qt.AlignHCenter
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 8

                Text {
                    objectName: "syncing-title"
                    Layout.fillWidth: true
                    text: qsTr("Syncing your accounts")
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    font.pixelSize: 21
                    font.bold: true
                    font.letterSpacing: -0.4
                    color: Theme.palette.text
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Text {
                    Layout.fillWidth: true
                    text: qsTr("This usually takes less than a minute.")
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    font.pixelSize: 13
                    color: Theme.palette.secondaryText
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
        }
    }

// This file's ids, which the tools cannot resolve here: Qt 6.4's Loader refuses bound
    // components, so the file cannot declare ComponentBehavior: Bound.
    // qmllint disable unqualified
    Component {
        id: connectedForm

        ColumnLayout {
            spacing: 32

            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                implicitWidth: 120
                implicitHeight: 120
                radius: 60
                color: Qt.alpha(Theme.palette.brand, 0.12)

                Symbol {
                    anchors.centerIn: parent
                    name: "checkmark.circle.fill"
                    size: 56
                    color: Theme.palette.brand
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 8

                Text {
                    objectName: "connected-title"
                    Layout.fillWidth: true
                    text: overlay.isAwaitingFirstData ? qsTr("Your bank is connected.")
                                                      : qsTr("You're connected.")
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    font.pixelSize: 24
                    font.bold: true
                    font.letterSpacing: -0.5
                    color: Theme.palette.text
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                }
                Text {
                    objectName: "connected-detail"
                    Layout.fillWidth: true
                    text: overlay.isAwaitingFirstData
                          ? qsTr("Some of your accounts or transactions may still be on their way. We'll keep syncing in the background and let you know when everything is in.")
                          : qsTr("Loading your accounts…")
                    textFormat: Text.PlainText
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    lineHeightMode: Text.FixedHeight
                    lineHeight: Math.ceil(fontInfo.pixelSize * 1.2) + 3
                    font.pixelSize: 14
                    color: Theme.palette.secondaryText
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
            }
            PrimaryActionButton {
                objectName: "connected-got-it"
                visible: overlay.isAwaitingFirstData
                Layout.fillWidth: true
                text: qsTr("Got it")
                onClicked: overlay.acknowledged()
            }
        }
    }
    // qmllint enable unqualified
}

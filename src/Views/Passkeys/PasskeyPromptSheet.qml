import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The offer of a passkey after sign-in. "Set up" pushes the add screen inside the sheet, whose
// way back shows the offer again and whose end closes the sheet; "Not now" and Close only turn
// the store's flag off. Nothing here writes the offer's history: the store recorded the ask when
// it raised the flag.
Item {
    id: sheet

    required property PasskeyPromptStore store
    readonly property bool showsSetup: stack.depth > 1

    objectName: "passkey-prompt"
    // The offer is sized to itself; the add screen takes the sheet's large size.
    Sheet.fittedHeight: showsSetup ? -1 : prompt.implicitHeight + 48
    Sheet.cancelTitle: SheetClose.Close
    Sheet.cancelShown: !showsSetup

    function setUp() {
        const adding = stack.push(addComponent)
        adding.finished.connect(() => {
            stack.pop(null)
            sheet.store.isPresented = false
        })
        adding.closeRequested.connect(() => stack.pop(null))
    }

    Component {
        id: addComponent
        PasskeyAddView {}
    }

    AppBackground {
        anchors.fill: parent
        columns: ScreenColumns.Readable
    }

    ScreenStack {
        id: stack
        objectName: "passkey-prompt-stack"
        anchors.fill: parent
        initialItem: Item {
            ColumnLayout {
                id: prompt
                anchors.centerIn: parent
                width: Math.max(0, sheet.width - 48)
                spacing: 24

                Symbol {
                    name: "person.badge.key.fill"
                    size: 36
                    color: Theme.palette.brand
                    Accessible.ignored: true
                    Layout.alignment: Qt.AlignHCenter
                }
                ColumnLayout {
                    spacing: 8
                    Layout.fillWidth: true

                    Text {
                        objectName: "passkey-prompt-title"
                        Layout.fillWidth: true
                        text: qsTr("Sign in faster with a passkey")
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignHCenter
                        font.pixelSize: 19
                        font.bold: true
                        color: Theme.palette.text
                        Accessible.role: Accessible.Heading
                        Sheet.title: text
                    }
                    Text {
                        objectName: "passkey-prompt-message"
                        Layout.fillWidth: true
                        text: qsTr("Use your security key instead of a password or an emailed code.")
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        horizontalAlignment: Text.AlignHCenter
                        font.pixelSize: 13
                        color: Theme.palette.secondaryText
                    }
                }
                ColumnLayout {
                    spacing: 10
                    Layout.fillWidth: true

                    PrimaryActionButton {
                        objectName: "passkey-prompt-set-up"
                        text: qsTr("Set up")
                        tint: Theme.palette.brand
                        Layout.fillWidth: true
                        onClicked: sheet.setUp()
                    }
                    BorderedButton {
                        objectName: "passkey-prompt-not-now"
                        text: qsTr("Not now")
                        Layout.fillWidth: true
                        onClicked: sheet.store.isPresented = false
                    }
                }
            }
        }
    }
}

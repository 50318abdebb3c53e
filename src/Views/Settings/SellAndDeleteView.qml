import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The confirmation the service asks for when the account still holds invested money: selling and
// deleting, or keeping the account. Its two buttons are the way out; Escape keeps the account,
// except while the request runs, when nothing closes it.
Item {
    id: view

    property bool isWorking: false
    // The last failure, empty when there is none.
    property string error

    signal confirmed()
    signal kept()

    objectName: "sell-and-delete"
    implicitWidth: 460
    Sheet.closesItself: true
    Sheet.fittedHeight: title.y + title.height + page.implicitHeight + 48
                        + actionBar.implicitHeight + 24

    Text {
        id: title
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        height: 38
        verticalAlignment: Text.AlignVCenter
        text: qsTr("Sell your investments?")
        textFormat: Text.PlainText
        font.pixelSize: 15
        font.weight: Font.DemiBold
        color: Theme.palette.text
        Accessible.role: Accessible.Heading
        Sheet.title: text
    }

    AppBackground {
        anchors.top: title.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: actionBar.top
        columns: ScreenColumns.Readable

        Flickable {
            id: scroller
            anchors.fill: parent
            contentWidth: width
            contentHeight: page.implicitHeight + 48
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: OverflowScrollBar {}

            ColumnLayout {
                id: page
                x: 24
                y: 24
                width: scroller.width - 48
                spacing: 20

                ErrorBanner {
                    objectName: "sell-and-delete-error"
                    Layout.fillWidth: true
                    message: view.error
                }
                RaisedCard {
                    Layout.fillWidth: true
                    implicitHeight: explanation.implicitHeight + 36
                    cornerRadius: 16

                    Text {
                        id: explanation
                        x: 18
                        y: 18
                        width: parent.width - 36
                        text: qsTr("Your account still has money invested. To delete it, we'll sell your investments and return the money to your bank. Selling can have tax consequences. This takes about a week, and your account is deleted once the money arrives.")
                        textFormat: Text.PlainText
                        wrapMode: Text.Wrap
                        font.pixelSize: 13
                        color: Theme.palette.text
                    }
                }
            }
        }
    }

    ColumnLayout {
        id: actionBar
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 12
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 48
        spacing: 10

        PrimaryActionButton {
            objectName: "sell-and-delete-confirm"
            Layout.fillWidth: true
            text: qsTr("Sell and delete")
            tint: Theme.palette.danger
            busy: view.isWorking
            enabled: !view.isWorking
            onClicked: view.confirmed()
        }
        DialogButton {
            objectName: "sell-and-delete-keep"
            Sheet.closesSheet: true
            Layout.alignment: Qt.AlignHCenter
            text: qsTr("Keep my account")
            font.pixelSize: 13
            font.weight: Font.Medium
            enabled: !view.isWorking
            onClicked: view.kept()
        }
    }
}

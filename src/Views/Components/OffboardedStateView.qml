import QtQuick
import QtQuick.Layouts
import Pelfin

// Shown in place of a screen's bank data while the service has disconnected the user's bank:
// what happened, and the one way back, which opens the connect-bank screen in a sheet. When the
// sheet closes, however it closed, the bank state, the notice and the transaction lists are
// refreshed and then `connectFinished` runs.
Item {
    id: view

    // The raw value of the notice's reason.
    property string reason: "inactive"
    // Where the connect-bank sheet is presented, and the connect-bank screen it shows; the
    // screen is built with isAdditional true and isOnboardingStep false.
    property SheetHost sheetHost
    property Component connectBank
    // A function without arguments, run last after the refresh that follows the sheet. It may
    // run after this view is gone: the refresh clears the notice, and the screens stop showing
    // the view then.
    property var connectFinished: null

    implicitWidth: 440
    implicitHeight: surface.height + 48

    // Goes with the view, which would refresh after it.
    ItemSheet {
        id: connectSheet
        host: view.sheetHost
        content: view.connectBank
        contentProperties: ({ isAdditional: true, isOnboardingStep: false })
        onDismissed: offboarded.refreshAfterConnect()
    }

    OffboardedState {
        id: offboarded
        reason: view.reason
        connectFinished: view.connectFinished
    }

    RaisedCard {
        id: surface
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: 24
        y: 24
        height: column.implicitHeight + 2 * column.y
        cornerRadius: 20

        ColumnLayout {
            id: column
            x: 24
            y: 24
            width: parent.width - 2 * x
            spacing: 12

            Symbol {
                Layout.alignment: Qt.AlignHCenter
                name: "link.badge.plus"
                size: 36
                color: Theme.palette.brand
            }
            Text {
                objectName: "offboarded-title"
                Layout.fillWidth: true
                text: offboarded.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                font.pixelSize: 19
                font.weight: Font.Black
                color: Theme.palette.text
                Accessible.role: Accessible.Heading
                Accessible.name: text
            }
            Text {
                id: body
                objectName: "offboarded-body"
                Layout.fillWidth: true
                text: offboarded.body
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                lineHeightMode: Text.FixedHeight
                lineHeight: fontMetrics.lineSpacing + 3
                font.pixelSize: 13
                color: Theme.palette.secondaryText
                Accessible.role: Accessible.StaticText
                Accessible.name: text

                FontMetrics {
                    id: fontMetrics
                    font: body.font
                }
            }
            FilledButton {
                objectName: "offboarded-primary"
                Layout.alignment: Qt.AlignHCenter
                Layout.topMargin: 8
                text: offboarded.primaryTitle
                cornerRadius: 8
                leftPadding: 20
                rightPadding: 20
                topPadding: 9
                bottomPadding: 9

                onClicked: {
                    offboarded.reconnectTapped()
                    connectSheet.open({})
                }
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Pelfin

// A deletion the service is carrying out, in place of the delete action: what is happening or
// holding it up, the way to support when returning the money failed to start, and the button
// that cancels it.
ColumnLayout {
    id: row

    required property AccountActionsPresenter presenter

    objectName: "pending-deletion-row"
    spacing: 8

    RowLayout {
        Layout.topMargin: 6
        spacing: 6
        Symbol {
            name: "hourglass"
            size: 13
            color: Theme.palette.danger
        }
        Text {
            objectName: "pending-deletion-title"
            Layout.fillWidth: true
            text: qsTr("Your account is being deleted")
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: Theme.palette.danger
        }
    }
    Text {
        objectName: "pending-deletion-detail"
        Layout.fillWidth: true
        text: row.presenter.pendingDetail
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 11
        color: row.presenter.isCashOutStalled ? Theme.palette.danger : Theme.palette.secondaryText
    }
    TextLink {
        objectName: "pending-deletion-support"
        Layout.topMargin: 4
        visible: row.presenter.isCashOutStalled
        text: qsTr("Contact support")
        font.weight: Font.DemiBold
        onClicked: handover.openPage(row.presenter.supportPage)

        DesktopHandover {
            id: handover
        }
    }
    Text {
        id: supportFailed
        objectName: "pending-deletion-support-failed"
        Layout.fillWidth: true
        visible: handover.failed
        text: qsTr("No browser opened the support page. Visit %1 in a browser.")
                .arg(row.presenter.supportPage)
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 11
        color: Theme.palette.danger

        Announcer {
            text: supportFailed.visible ? supportFailed.text : ""
        }
    }
    TextLink {
        objectName: "pending-deletion-cancel"
        Layout.topMargin: 4
        Layout.bottomMargin: notice.visible ? 0 : 6
        visible: row.presenter.showsCancel
        enabled: !row.presenter.isCancelBusy
        text: row.presenter.isCancelBusy ? qsTr("Cancelling") : qsTr("Cancel deletion")
        color: row.presenter.isCancelBusy ? Theme.palette.secondaryText : Theme.palette.brand
        font.weight: Font.DemiBold
        onClicked: row.presenter.cancelDeletion()
    }
    Text {
        id: notice
        objectName: "pending-deletion-notice"
        Layout.fillWidth: true
        Layout.bottomMargin: 6
        visible: row.presenter.cancelNotice.length > 0
        text: row.presenter.cancelNotice
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 11
        color: Theme.palette.secondaryText
    }
}

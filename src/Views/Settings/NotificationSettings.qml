pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The Notifications tab of the settings window: the five push switches, which move only once the
// service has taken the change, and the e-mail summary switch, which moves at once and back if
// its save fails. The tab has its own models and loads them each time it comes into view.
Item {
    id: tab

    objectName: "notification-settings"

    NotificationPrefsScreen {
        id: notifications
    }

    onVisibleChanged: {
        if (visible)
            notifications.appeared()
    }
    Component.onCompleted: {
        if (visible)
            notifications.appeared()
    }

    ScrollView {
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: parent.width
            spacing: 10

            Text {
                Layout.topMargin: 16
                Layout.leftMargin: 20
                text: qsTr("Push notifications")
                textFormat: Text.PlainText
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: Theme.palette.text
                Accessible.role: Accessible.Heading
            }
            NotificationPrefsStatus {
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                screen: notifications
                style: NotificationPrefsStatus.Form
            }
            Repeater {
                model: notifications.prefs.switches

                SettingsSwitchRow {
                    id: pushRow

                    // The row's roles by name: the row's own title, detail and isOn take them.
                    required property var model

                    objectName: "push-switch-" + pushRow.model.kind
                    Layout.fillWidth: true
                    title: pushRow.model.title
                    detail: pushRow.model.detail
                    isOn: pushRow.model.isOn
                    enabled: notifications.prefs.hasLoaded && !pushRow.model.isSaving
                    onFlipped: on => notifications.flip(pushRow.model.kind, on)
                }
            }
            Text {
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                text: qsTr("These take effect on the server, so they apply wherever you're signed in.")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 11
                color: Theme.palette.secondaryText
            }

            Text {
                Layout.topMargin: 10
                Layout.leftMargin: 20
                text: qsTr("Email")
                textFormat: Text.PlainText
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: Theme.palette.text
                Accessible.role: Accessible.Heading
            }
            SettingsSwitchRow {
                objectName: "email-summary-switch"
                Layout.fillWidth: true
                title: qsTr("Email my money summary")
                detail: qsTr("Sends it to your account's email address. Once it arrives, the copy in your mailbox is covered by your email provider rather than by us.")
                isOn: notifications.emailSummary.isOn
                enabled: notifications.emailSummary.isLoaded
                onFlipped: on => notifications.changeEmailSummary(on)
            }
            Text {
                Layout.fillWidth: true
                Layout.leftMargin: 20
                Layout.rightMargin: 20
                Layout.bottomMargin: 16
                text: qsTr("Off unless you turn it on. Your summary is always in the app under Insights.")
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 11
                color: Theme.palette.secondaryText
            }
        }
    }
}

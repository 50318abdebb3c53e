import QtQuick
import QtQuick.Layouts
import Pelfin
import PelfinControls

// The state of the push switches above them: a failed load with "Try again", a failed save, and
// the first load running. `cards` draws them as the notification screen's cards, `form` as the
// plain rows of the settings window's Notifications tab.
ColumnLayout {
    id: status

    enum Style { Cards, Form }

    required property NotificationPrefsScreen screen
    property int style: NotificationPrefsStatus.Form
    readonly property bool isCards: style === NotificationPrefsStatus.Cards

    spacing: 8

    // Load failure.
    ColumnLayout {
        objectName: "notification-load-error"
        Layout.fillWidth: true
        visible: status.screen.prefs.loadError.length > 0
        spacing: 8

        ErrorBanner {
            Layout.fillWidth: true
            visible: status.isCards
            message: status.screen.prefs.loadError
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: 8
            Text {
                Layout.fillWidth: true
                visible: !status.isCards
                text: status.screen.prefs.loadError
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 12
                color: Theme.palette.danger
            }
            PlainButton {
                objectName: "notification-try-again"
                text: qsTr("Try again")
                flat: status.isCards
                font.pixelSize: 12
                font.weight: status.isCards ? Font.DemiBold : Font.Normal
                palette.buttonText: status.isCards ? Theme.palette.brand : Theme.palette.text
                onClicked: status.screen.retry()
            }
        }
    }

    // Save failure.
    ErrorBanner {
        Layout.fillWidth: true
        visible: status.isCards && message.length > 0
        message: status.screen.prefs.error
    }
    Text {
        objectName: "notification-save-error"
        Layout.fillWidth: true
        visible: !status.isCards && text.length > 0
        text: status.screen.prefs.error
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 12
        color: Theme.palette.danger
    }

    // The first load.
    RowLayout {
        objectName: "notification-loading"
        Layout.fillWidth: true
        visible: status.screen.showsLoading
        spacing: status.isCards ? 10 : 8
        Accessible.role: Accessible.StaticText
        Accessible.name: qsTr("Loading your settings")

        BusySpinner {
            running: parent.visible
            implicitWidth: status.isCards ? 24 : 16
            implicitHeight: implicitWidth
            Accessible.ignored: true
        }
        Text {
            Layout.fillWidth: true
            text: qsTr("Loading your settings")
            textFormat: Text.PlainText
            font.pixelSize: status.isCards ? 11 : 12
            color: Theme.palette.secondaryText
            Accessible.ignored: true
        }
    }
}

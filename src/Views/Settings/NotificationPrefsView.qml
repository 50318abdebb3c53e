pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin
import PelfinControls

// The profile's notification screen: the five push switches as cards, which move only once the
// service has taken the change, and the e-mail summary switch, which moves at once and back if
// its save fails. The screen has its own models and loads them each time it comes into view.
Item {
    id: view

    // The bar's way back.
    signal closeRequested()

    objectName: "notification-prefs"

    NotificationPrefsScreen {
        id: notifications
    }
    // In a stack, each time the screen comes to the top; alone, once.
    StackView.onActivated: notifications.appeared()
    Component.onCompleted: {
        if (!StackView.view)
            notifications.appeared()
    }

    // The symbol of each push switch, by its raw value.
    readonly property var icons: ({
        spending_alert: "chart.pie.fill",
        shared_budget_alert: "person.2.fill",
        recurring_expense_reminder: "calendar.badge.clock",
        weekly_digest: "chart.bar.fill",
        badge_earned: "rosette"
    })

    component ToggleRow: Rectangle {
        id: toggleRow

        property string icon
        property string title
        property string description
        property bool isSaving
        property bool isOn
        // Qt 6.4's switches carry no accessible value; the state reads in the switch's description.
        // The switch is the one control of the row a screen reader meets, named by its title.
        readonly property string stateText: isSaving ? qsTr("Saving") : isOn ? qsTr("On") : qsTr("Off")

        signal flipped(bool on)

        Layout.fillWidth: true
        implicitHeight: content.implicitHeight + 20
        radius: 8
        color: Theme.palette.fieldFill

        RowLayout {
            id: content
            x: 12
            y: 10
            width: parent.width - 24
            spacing: 14

            Rectangle {
                Layout.alignment: Qt.AlignTop
                Layout.topMargin: 2
                implicitWidth: 34
                implicitHeight: 34
                radius: 8
                color: Qt.alpha(Theme.palette.brand, 0.10)
                Accessible.ignored: true
                Symbol {
                    anchors.centerIn: parent
                    name: toggleRow.icon
                    size: 15
                    color: Theme.palette.brand
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 2
                Text {
                    Layout.fillWidth: true
                    text: toggleRow.title
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 13
                    font.weight: Font.Medium
                    color: toggleRow.enabled ? Theme.palette.text : Theme.palette.secondaryText
                    Accessible.ignored: true
                }
                Text {
                    Layout.fillWidth: true
                    text: toggleRow.description
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    lineHeight: 1.2
                    font.pixelSize: 10
                    color: Theme.palette.secondaryText
                    Accessible.ignored: true
                }
            }
            BusySpinner {
                Layout.alignment: Qt.AlignTop
                visible: toggleRow.isSaving
                running: toggleRow.isSaving
                implicitWidth: 20
                implicitHeight: 20
                Accessible.ignored: true
            }
            PlainSwitch {
                objectName: toggleRow.objectName + "-toggle"
                Layout.alignment: Qt.AlignTop
                enabled: !toggleRow.isSaving
                checked: toggleRow.isOn
                palette.highlight: Theme.palette.brand
                Accessible.name: toggleRow.title
                Accessible.description: toggleRow.stateText
                onToggled: {
                    toggleRow.flipped(checked)
                    checked = Qt.binding(() => toggleRow.isOn)
                }
            }
        }
    }

    component FooterText: Text {
        Layout.fillWidth: true
        Layout.leftMargin: 12
        Layout.rightMargin: 12
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 10
        color: Qt.alpha(Theme.palette.secondaryText, 0.7)
    }

    PushedBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("Notifications")
        onDismissed: view.closeRequested()
    }

    AppBackground {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        columns: ScreenColumns.Readable

        Flickable {
            id: scroller
            anchors.fill: parent
            contentWidth: width
            contentHeight: page.implicitHeight + 40
            clip: true
            boundsBehavior: contentHeight > height ? Flickable.DragAndOvershootBounds
                                                   : Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            ColumnLayout {
                id: page
                x: 20
                y: 20
                width: scroller.width - 40
                spacing: 6

                SectionLabel {
                    Layout.leftMargin: 12
                    text: qsTr("Push notifications")
                }
                NotificationPrefsStatus {
                    Layout.fillWidth: true
                    screen: notifications
                    style: NotificationPrefsStatus.Cards
                }
                Repeater {
                    model: notifications.prefs.switches

                    ToggleRow {
                        id: pushRow

                        // The row's roles by name: the row's own title and isOn take them.
                        required property var model

                        objectName: "push-switch-" + pushRow.model.kind
                        icon: view.icons[pushRow.model.kind] ?? ""
                        title: pushRow.model.title
                        description: pushRow.model.detail
                        isSaving: pushRow.model.isSaving
                        isOn: pushRow.model.isOn
                        enabled: notifications.prefs.hasLoaded && !pushRow.model.isSaving
                        onFlipped: on => notifications.flip(pushRow.model.kind, on)
                    }
                }
                FooterText {
                    text: qsTr("These take effect on the server, so they apply wherever you're signed in.")
                }

                SectionLabel {
                    Layout.topMargin: 14
                    Layout.leftMargin: 12
                    text: qsTr("Email")
                }
                ToggleRow {
                    objectName: "email-summary-switch"
                    icon: "envelope.fill"
                    title: qsTr("Email my money summary")
                    description: qsTr("Sends it to your account's email address. Once it arrives, the copy in your mailbox is covered by your email provider rather than by us.")
                    isSaving: false
                    isOn: notifications.emailSummary.isOn
                    enabled: notifications.emailSummary.isLoaded
                    onFlipped: on => notifications.changeEmailSummary(on)
                }
                FooterText {
                    text: qsTr("Off unless you turn it on. Your summary is always in the app under Insights.")
                }
            }
        }
    }
}

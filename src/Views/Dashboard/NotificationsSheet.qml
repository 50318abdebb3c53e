pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The inbox sheet over the home screen's inbox model: loads each time it opens, shows a spinner
// in place of the list until a page came and the failure with "Try again" when none could, marks
// one notification or all of them read, and opens the section a tapped notification names,
// closing itself when the router took it.
Item {
    id: sheet

    required property DashboardScreen screen
    readonly property NotificationsViewModel vm: screen.inbox

    // The sheet is to close.
    signal closeRequested()

    objectName: "notifications-sheet"
    Sheet.cancelTitle: SheetClose.Done

    Component.onCompleted: screen.loadInbox()

    AppBackground {
        anchors.fill: parent
        columns: ScreenColumns.Readable

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            Text {
                Layout.fillWidth: true
                Layout.margins: 20
                text: qsTr("Notifications")
                textFormat: Text.PlainText
                font.pixelSize: 17
                font.weight: Font.Bold
                color: Theme.palette.text
                Accessible.role: Accessible.Heading
                Sheet.title: text
            }
            ScreenStateView {
                objectName: "notifications-state"
                Layout.fillWidth: true
                Layout.fillHeight: true
                screenState: sheet.vm.state
                ColumnLayout {
                    objectName: "notifications-empty"
                    anchors.fill: parent
                    visible: sheet.vm.state.phase === ScreenState.Empty
                    spacing: 16
                    InboxBanner {}
                    Item {
                        Layout.fillHeight: true
                    }
                    Symbol {
                        Layout.alignment: Qt.AlignHCenter
                        name: "bell.slash"
                        size: 48
                        color: Theme.palette.secondaryText
                        opacity: 0.4
                    }
                    Text {
                        Layout.alignment: Qt.AlignHCenter
                        text: qsTr("You're all caught up")
                        textFormat: Text.PlainText
                        font.pixelSize: 17
                        font.weight: Font.Bold
                        color: Theme.palette.text
                    }
                    Text {
                        Layout.alignment: Qt.AlignHCenter
                        text: qsTr("No notifications yet.")
                        textFormat: Text.PlainText
                        font.pixelSize: 13
                        color: Theme.palette.secondaryText
                    }
                    Item {
                        Layout.fillHeight: true
                    }
                }
                ColumnLayout {
                    anchors.fill: parent
                    visible: sheet.vm.state.phase === ScreenState.Ready
                    spacing: 0
                    InboxBanner {}
                    RowLayout {
                        Layout.fillWidth: true
                        Layout.leftMargin: 20
                        Layout.rightMargin: 20
                        Layout.topMargin: 8
                        Layout.bottomMargin: 8
                        visible: sheet.vm.unreadCount > 0
                        Item {
                            Layout.fillWidth: true
                        }
                        TextLink {
                            objectName: "notifications.markAllRead"
                            text: qsTr("Mark all as read")
                            font.pixelSize: 12
                            font.weight: Font.DemiBold
                            enabled: !sheet.vm.isMarkingAllRead
                            onClicked: sheet.screen.markAllInboxRead()
                        }
                    }
                    ListView {
                        objectName: "notifications-list"
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        // Rows only while the list shows: a hidden list's rows, destroyed with
                        // it, would count as shown as they leave it, and a screen reader would
                        // read them half gone.
                        model: visible ? sheet.vm.notifications : null
                        delegate: AbstractButton {
                            id: entry

                            required property string id
                            required property string title
                            required property string body
                            required property bool isRead
                            required property string createdAt

                            objectName: "notification-" + entry.id
                            width: ListView.view.width
                            // Heard as seen: whether it is new, then its title, its body with
                            // the amounts and how long ago it came.
                            Accessible.name: entry.isRead ? entry.title
                                                          : qsTr("Unread: %1").arg(entry.title)
                            Accessible.description: SpokenText.list([
                                    entry.body, (entry.contentItem as NotificationRow).elapsed])
                            background: Rectangle {
                                color: Theme.palette.fieldFill
                            }
                            contentItem: NotificationRow {
                                title: entry.title
                                body: entry.body
                                isRead: entry.isRead
                                createdAt: entry.createdAt
                            }
                            onClicked: {
                                if (sheet.screen.openInboxItem(entry.id))
                                    sheet.closeRequested()
                            }

                            RowActionMenuArea {
                                anchors.fill: parent
                                enabled: !entry.isRead
                                actions: [
                                    RowAction {
                                        title: qsTr("Mark read")
                                        systemImage: "envelope.open"
                                        tint: Theme.palette.brand
                                        onTriggered: sheet.screen.markInboxItemRead(entry.id)
                                    }
                                ]
                            }
                        }
                    }
                }
            }
        }
    }

    // A failure after the inbox was shown, above what it shows.
    component InboxBanner: ErrorBanner {
        objectName: "notifications-error"
        Layout.fillWidth: true
        Layout.leftMargin: 20
        Layout.rightMargin: 20
        Layout.topMargin: 8
        Layout.bottomMargin: 8
        visible: message.length > 0
        message: sheet.vm.error
    }
}

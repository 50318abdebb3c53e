pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// One bank connection: its name and status, when it last synced, and the two things the user can
// do with it, sync it now and disconnect it. The busy state is the opener's profile model's, so a
// sync started elsewhere shows here too. After a confirmed disconnect, whatever its outcome, this
// screen asks to be dismissed.
Item {
    id: screen

    required property ProfileViewModel profile
    // The connection's roles as the profile lists them.
    required property string connectionId
    required property string institutionName
    required property string status
    required property string lastSyncedAt
    property bool showDisconnectAlert: false

    // The opener closes the sheet or pops this very screen.
    signal dismissRequested()

    objectName: "connection-detail"
    implicitWidth: 460
    implicitHeight: 356
    // The bar's back chevron is its way out: a sheet adds no close bar.
    Sheet.closesItself: true

    ConnectionDetailModel {
        id: detail
        profile: screen.profile
        connectionId: screen.connectionId
        institutionName: screen.institutionName
        status: screen.status
        lastSyncedAt: screen.lastSyncedAt
        onDisconnectFinished: screen.dismissRequested()
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.palette.screenBackground
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PushedBar {
            Layout.fillWidth: true
            title: detail.institutionName
            onDismissed: screen.dismissRequested()
        }

        ScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth

            ColumnLayout {
                width: parent.width
                spacing: 8

                Rectangle {
                    Layout.fillWidth: true
                    Layout.leftMargin: 20
                    Layout.rightMargin: 20
                    Layout.topMargin: 8
                    implicitHeight: header.implicitHeight + 32
                    radius: 10
                    color: Theme.palette.fieldFill

                    RowLayout {
                        id: header

                        anchors.fill: parent
                        anchors.margins: 16
                        spacing: 16

                        Rectangle {
                            implicitWidth: 56
                            implicitHeight: 56
                            radius: 14
                            color: Qt.alpha(Theme.palette.brand, 0.1)
                            Accessible.ignored: true
                            Symbol {
                                anchors.centerIn: parent
                                name: "building.columns.fill"
                                size: 24
                                color: Theme.palette.brand
                            }
                        }
                        ColumnLayout {
                            Layout.fillWidth: true
                            spacing: 4
                            Text {
                                Layout.fillWidth: true
                                text: detail.institutionName
                                textFormat: Text.PlainText
                                wrapMode: Text.Wrap
                                font.pixelSize: 16
                                font.bold: true
                                color: Theme.palette.text
                            }
                            ConnectionStatusLabel {
                                objectName: "connection-detail-status"
                                pill: true
                                status: detail.status
                                title: detail.statusTitle
                            }
                        }
                    }
                }

                SectionLabel {
                    Layout.leftMargin: 28
                    Layout.topMargin: 8
                    visible: detail.lastSyncedAt.length > 0
                    text: qsTr("Details")
                }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.leftMargin: 20
                    Layout.rightMargin: 20
                    visible: detail.lastSyncedAt.length > 0
                    implicitHeight: syncedRow.implicitHeight + 20
                    radius: 10
                    color: Theme.palette.fieldFill

                    RowLayout {
                        id: syncedRow

                        anchors.fill: parent
                        anchors.leftMargin: 14
                        anchors.rightMargin: 14
                        Text {
                            text: qsTr("Last Synced")
                            textFormat: Text.PlainText
                            font.pixelSize: 12
                            color: Theme.palette.secondaryText
                        }
                        Text {
                            objectName: "connection-detail-last-synced"
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignRight
                            wrapMode: Text.Wrap
                            text: detail.lastSyncedText
                            textFormat: Text.PlainText
                            font.pixelSize: 12
                            font.weight: Font.Medium
                            color: Theme.palette.text
                        }
                    }
                }

                SectionLabel {
                    Layout.leftMargin: 28
                    Layout.topMargin: 8
                    text: qsTr("Actions")
                }
                Rectangle {
                    Layout.fillWidth: true
                    Layout.leftMargin: 20
                    Layout.rightMargin: 20
                    Layout.bottomMargin: 16
                    implicitHeight: actions.implicitHeight
                    radius: 10
                    color: Theme.palette.fieldFill

                    ColumnLayout {
                        id: actions

                        anchors.left: parent.left
                        anchors.right: parent.right
                        spacing: 0

                        ConnectionActionRow {
                            objectName: "connection-sync"
                            Layout.fillWidth: true
                            text: qsTr("Sync Now")
                            symbol: "arrow.triangle.2.circlepath"
                            tint: Theme.palette.text
                            busyTint: Theme.palette.brand
                            busy: detail.isSyncing
                            enabled: !detail.isLocked
                            onClicked: detail.sync()
                        }
                        Rectangle {
                            Layout.fillWidth: true
                            Layout.leftMargin: 14
                            implicitHeight: 1
                            color: Theme.palette.fieldBorder
                        }
                        ConnectionActionRow {
                            objectName: "connection-disconnect"
                            Layout.fillWidth: true
                            text: qsTr("Disconnect Bank")
                            symbol: "link.badge.minus"
                            tint: Theme.palette.danger
                            busyTint: Theme.palette.danger
                            busy: detail.isDisconnecting
                            enabled: !detail.isLocked
                            onClicked: screen.showDisconnectAlert = true
                        }
                    }
                }
            }
        }
    }

    Alert {
        objectName: "disconnect-alert"
        visible: screen.showDisconnectAlert
        title: detail.disconnectTitle
        message: qsTr("Your accounts and transactions from this bank will be removed from Orvanta.")
        actions: [
            AlertAction {
                objectName: "disconnect-confirm"
                title: qsTr("Disconnect")
                role: AlertRoles.Destructive
                onTriggered: {
                    screen.showDisconnectAlert = false
                    detail.confirmDisconnect()
                }
            },
            AlertAction {
                objectName: "disconnect-cancel"
                title: qsTr("Cancel")
                role: AlertRoles.Cancel
                onTriggered: screen.showDisconnectAlert = false
            }
        ]
    }
}

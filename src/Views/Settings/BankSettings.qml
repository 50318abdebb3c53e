pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin
import PelfinControls

// The Banks tab of the settings window: the user's bank connections with their status, each
// opening its detail in a sheet, and the start of another bank's connection. The list is the
// window's profile; the tab fetches it again whenever it comes back into view and after the
// add-bank sheet closes.
Item {
    id: tab

    required property ProfileViewModel profile
    required property SheetHost sheetHost

    objectName: "bank-settings"

    BankSettingsModel {
        id: banks
        profile: tab.profile
    }

    // The tab's Item stays while another tab is chosen: coming back shows it again.
    onVisibleChanged: {
        if (visible)
            banks.shown()
    }
    Component.onCompleted: {
        if (visible)
            banks.shown()
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: 20
        spacing: 8

        SectionLabel {
            text: qsTr("Connected Banks")
        }

        // As tall as what it holds, as a grouped form's section is, and scrolling its rows once
        // they outgrow the tab.
        Rectangle {
            objectName: "bank-list-card"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: 44
            Layout.maximumHeight: Math.max(Layout.minimumHeight,
                                           failure.visible ? failure.implicitHeight + 24
                                           : noBanks.visible ? noBanks.implicitHeight + 24
                                           : bankList.contentHeight + 8)
            radius: 8
            color: Theme.palette.fieldFill

            Text {
                id: noBanks
                objectName: "no-connected-banks"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.margins: 12
                visible: banks.showsNoBanks
                text: qsTr("No connected banks")
                textFormat: Text.PlainText
                font.pixelSize: 13
                color: Theme.palette.secondaryText
            }

            LoadFailure {
                id: failure
                objectName: "bank-settings-failure"
                anchors.fill: parent
                visible: tab.profile.state.phase === ScreenState.Failed
                message: tab.profile.state.message
                onRetried: tab.profile.state.retry()
            }

            ListView {
                id: bankList
                objectName: "bank-list"
                anchors.fill: parent
                anchors.margins: 4
                visible: tab.profile.state.phase === ScreenState.Ready
                clip: true
                model: tab.profile.connections
                boundsBehavior: Flickable.StopAtBounds
                ScrollBar.vertical: ScrollBar {}

                delegate: RowButton {
                    id: row

                    // Its "id" role is no name a QML property may take.
                    required property var model
                    required property string institutionName
                    required property string status
                    required property string statusTitle
                    required property string lastSyncedAt

                    objectName: "bank-row-" + row.model.id
                    width: ListView.view.width
                    implicitHeight: 36
                    readonly property bool speaksForContent: true
                    Accessible.name: row.institutionName + ", " + row.statusTitle
                    onClicked: connectionSheet.open({
                        connectionId: row.model.id,
                        institutionName: row.institutionName,
                        status: row.status,
                        lastSyncedAt: row.lastSyncedAt
                    })

                    contentItem: RowLayout {
                        spacing: 6
                        Symbol {
                            name: "building.columns"
                            size: 14
                            color: Theme.palette.text
                        }
                        Text {
                            Layout.fillWidth: true
                            text: row.institutionName
                            textFormat: Text.PlainText
                            elide: Text.ElideRight
                            font.pixelSize: 13
                            color: Theme.palette.text
                        }
                        ConnectionStatusLabel {
                            status: row.status
                            title: row.statusTitle
                        }
                        Symbol {
                            name: "chevron.right"
                            size: 12
                            color: Theme.palette.secondaryText
                        }
                    }
                }
            }
        }

        PlainButton {
            objectName: "add-bank"
            text: qsTr("Add Bank Account…")
            onClicked: addBankSheet.open({})
        }
        Item {
            Layout.fillHeight: true
        }
    }

    ItemSheet {
        id: connectionSheet
        host: tab.sheetHost
        content: Component {
            ConnectionDetailView {
                profile: tab.profile
                onDismissRequested: connectionSheet.dismiss()
            }
        }
    }
    ItemSheet {
        id: addBankSheet
        host: tab.sheetHost
        content: Component {
            ConnectBankView {}
        }
        contentProperties: ({ isAdditional: true, isOnboardingStep: false,
                              sheetHost: tab.sheetHost })
        onDismissed: banks.addBankClosed()
    }
}

pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Pelfin

// The whole what's-new feed, seen items included, loaded each time the list comes on screen.
// Shown inside a StackView, onto which a row pushes the item's detail.
Item {
    id: list

    required property WhatsNewListViewModel vm
    // The window's opener of call-to-action links; none leaves them to the what's-new store.
    property WhatsNewLinkOpener linkOpener: null

    // The back control of the list itself: its host takes it away.
    signal closeRequested()

    objectName: "whats-new-list"

    StackView.onActivated: vm.appeared()
    StackView.onDeactivated: vm.disappeared()
    Component.onCompleted: {
        if (!StackView.view)
            vm.appeared()
    }

    PushedBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("What's New")
        onDismissed: list.closeRequested()
    }

    AppBackground {
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        columns: ScreenColumns.Readable

        Item {
            anchors.fill: parent

            BusySpinner {
                objectName: "whats-new-loading"
                anchors.centerIn: parent
                visible: list.vm.state.phase === ScreenState.Loading
                running: visible
            }
            WhatsNewMessage {
                objectName: "whats-new-failed"
                anchors.fill: parent
                visible: list.vm.state.phase === ScreenState.Failed
                icon: "wifi.exclamationmark"
                title: list.vm.state.message
                detail: qsTr("Check your connection and try again.")
                offersRetry: true
                onRetry: list.vm.state.retry()
            }
            WhatsNewMessage {
                objectName: "whats-new-empty"
                anchors.fill: parent
                visible: list.vm.state.phase === ScreenState.Empty
                icon: "sparkles"
                title: qsTr("Nothing new yet")
                detail: qsTr("New features and tips will show up here.")
            }
            // Refresh is offered only while there is a list to refresh.
            RefreshCommand {
                refreshable: rows.visible ? list.vm : null
            }
            ListView {
                id: rows
                objectName: "whats-new-rows"
                anchors.fill: parent
                anchors.margins: 16
                visible: list.vm.state.phase === ScreenState.Ready
                // Rows only while the list shows: a hidden list's rows, destroyed with it, would
                // count as shown as they leave it, and a screen reader would read them half gone.
                model: visible ? list.vm.entries : null
                clip: true
                ScrollBar.vertical: ScrollBar {}

                delegate: WhatsNewRow {
                    required property int index
                    required property var model

                    objectName: "whats-new-row-" + index
                    width: rows.width
                    entry: model.entry
                    onClicked: list.StackView.view.push(detail, { entry: model.entry })
                }
            }
        }
    }

    Component {
        id: detail
        WhatsNewDetailView {
            linkOpener: list.linkOpener
        }
    }
}

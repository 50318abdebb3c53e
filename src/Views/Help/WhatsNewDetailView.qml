import QtQuick
import QtQuick.Controls
import Pelfin

// One what's-new item on its own page, with its call to action. Coming on screen counts as
// having seen it.
Item {
    id: detail

    required property var entry
    // The store the view is reported to; the shared one while none is given.
    property WhatsNewStore store: null
    property WhatsNewLinkOpener linkOpener: null

    objectName: "whats-new-detail"

    StackView.onActivated: actions.noteViewed(entry)
    Component.onCompleted: {
        if (!StackView.view)
            actions.noteViewed(entry)
    }

    WhatsNewActions {
        id: actions
        store: detail.store
    }

    PushedBar {
        id: bar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        title: qsTr("What's New")
        onDismissed: detail.StackView.view.pop()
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
            contentHeight: column.implicitHeight + 48
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: OverflowScrollBar {}

            Column {
                id: column
                x: 24
                y: 24
                width: scroller.width - 48
                spacing: 24

                WhatsNewItemContent {
                    width: parent.width
                    entry: detail.entry
                }
                WhatsNewCTAButton {
                    entry: detail.entry
                    opener: detail.linkOpener
                }
            }
        }
    }
}

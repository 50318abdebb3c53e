pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The items the what's-new store chose to announce, one page each, in the order given. Every
// page counts as seen when it first shows; "Done" on the last page asks the presenter to close
// the sheet, which is all the sheet says on leaving.
Item {
    id: sheet

    // The pages, with the role "entry" (a WhatsNewEntry).
    required property KeyedListModel items
    // The store the views are reported to; the shared one while none is given.
    property WhatsNewStore store: null
    property WhatsNewLinkOpener linkOpener: null

    // The presentation's dismiss action.
    signal closeRequested()

    objectName: "whats-new-sheet"
    Sheet.closesItself: true

    WhatsNewPages {
        id: pages
        count: sheet.items.count
        onIndexChanged: sheet.noteShownPage()
    }
    WhatsNewActions {
        id: actions
        store: sheet.store
    }

    function noteShownPage() {
        if (pages.isOnPage)
            // A row's roles are known only at run time.
            actions.noteViewed(items.get(pages.index).entry) // qmllint disable type
    }

    Component.onCompleted: noteShownPage()

    Rectangle {
        id: titleBar
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 38
        color: Theme.palette.surface

        Text {
            anchors.centerIn: parent
            text: qsTr("What's New")
            Accessible.role: Accessible.Heading
            Sheet.title: text
            textFormat: Text.PlainText
            font.pixelSize: 15
            font.weight: Font.DemiBold
            color: Theme.palette.text
        }
    }

    AppBackground {
        anchors.top: titleBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        columns: ScreenColumns.Readable

        ColumnLayout {
            anchors.fill: parent
            spacing: 0

            PagedTabView {
                id: pager
                objectName: "whats-new-pages"
                selection: pages.index
                Layout.fillWidth: true
                Layout.fillHeight: true

                Repeater {
                    model: sheet.items

                    Flickable {
                        id: page

                        required property int index
                        required property var entry
                        readonly property int tag: index

                        objectName: "whats-new-page-" + index
                        width: pager.width
                        height: pager.height
                        contentWidth: width
                        contentHeight: pageContent.implicitHeight + 8
                        clip: true
                        boundsBehavior: Flickable.StopAtBounds
                        ScrollBar.vertical: OverflowScrollBar {}

                        WhatsNewItemContent {
                            id: pageContent
                            x: 24
                            y: 8
                            width: page.width - 48
                            entry: page.entry
                        }
                    }
                }
            }

            ColumnLayout {
                spacing: 12
                Layout.fillWidth: true
                Layout.leftMargin: 24
                Layout.rightMargin: 24
                Layout.topMargin: 16
                Layout.bottomMargin: 16

                WhatsNewCTAButton {
                    // A row's roles are known only at run time.
                    entry: pages.isOnPage ? sheet.items.get(pages.index).entry : null // qmllint disable type
                    opener: sheet.linkOpener
                    Layout.fillWidth: true
                }
                BorderedButton {
                    objectName: "whats-new-sheet-button"
                    Sheet.closesSheet: !pages.hasNextPage
                    text: pages.hasNextPage ? qsTr("Next") : qsTr("Done")
                    Layout.fillWidth: true
                    onClicked: {
                        if (!pages.advance())
                            sheet.closeRequested()
                    }
                }
                Text {
                    objectName: "whats-new-page-indicator"
                    visible: pages.showsIndicator
                    text: qsTr("%1 of %2").arg(pages.index + 1).arg(sheet.items.count)
                    textFormat: Text.PlainText
                    font.pixelSize: 11
                    color: Theme.palette.secondaryText
                    Layout.alignment: Qt.AlignHCenter
                }
            }
        }
    }
}

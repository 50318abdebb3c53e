import QtQuick
import QtQuick.Controls
import Pelfin

// A horizontally scrolling row of cards. With several card columns the row keeps its side
// padding outside the scrolling area; with one, the padding scrolls with the cards so that they
// run out to the edges. A row wider than its room shows a scroll bar under the cards, so a card
// cut at the edge reads as more to scroll to, and the mouse has something to drag.
Item {
    id: row

    property real spacing: 12
    property real sidePadding: 16
    default property alias cards: cardStack.data
    readonly property bool paddingScrolls: WindowLayout.cardColumns < 2

    implicitHeight: cardStack.implicitHeight + (scroller.overflows ? scrollBar.height + 4 : 0)

    Flickable {
        id: scroller

        readonly property bool overflows: contentWidth > width

        objectName: "card-row"
        anchors.fill: parent
        anchors.leftMargin: row.paddingScrolls ? 0 : row.sidePadding
        anchors.rightMargin: row.paddingScrolls ? 0 : row.sidePadding
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: cardStack.implicitWidth + (row.paddingScrolls ? 2 * row.sidePadding : 0)
        contentHeight: height
        clip: true
        ScrollBar.horizontal: ScrollBar {
            id: scrollBar
            objectName: "card-row-scroll-bar"
            policy: scroller.overflows ? ScrollBar.AlwaysOn : ScrollBar.AlwaysOff
        }

        Row {
            id: cardStack
            x: row.paddingScrolls ? row.sidePadding : 0
            spacing: row.spacing
        }
    }
}

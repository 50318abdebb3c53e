import QtQuick
import Pelfin

// A horizontally scrolling row of cards. With several card columns the row keeps its side
// padding outside the scrolling area; with one, the padding scrolls with the cards so that they
// run out to the edges.
Item {
    id: row

    property real spacing: 12
    property real sidePadding: 16
    default property alias cards: cardStack.data
    readonly property bool paddingScrolls: WindowLayout.cardColumns < 2

    implicitHeight: cardStack.implicitHeight

    Flickable {
        anchors.fill: parent
        anchors.leftMargin: row.paddingScrolls ? 0 : row.sidePadding
        anchors.rightMargin: row.paddingScrolls ? 0 : row.sidePadding
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        contentWidth: cardStack.implicitWidth + (row.paddingScrolls ? 2 * row.sidePadding : 0)
        contentHeight: height
        clip: true

        Row {
            id: cardStack
            x: row.paddingScrolls ? row.sidePadding : 0
            anchors.verticalCenter: parent.verticalCenter
            spacing: row.spacing
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Pelfin

// A card of the insights screen that opens another screen: an icon tile in its tint, a title
// over a line of detail, and a chevron.
Item {
    id: card

    property string title
    property string detail
    property string symbol
    property color tint
    property real tileOpacity: 0.12
    property real chevronSize: 12
    property real chevronOpacity: 1
    property real inset: 16
    property real cornerRadius: 16

    signal activated()

    implicitHeight: surface.implicitHeight
    readonly property bool speaksForContent: true
    Accessible.role: Accessible.Button
    Accessible.name: SpokenText.list([title, detail])

    RaisedCard {
        id: surface
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.leftMargin: 24
        anchors.rightMargin: 24
        implicitHeight: row.implicitHeight + 2 * card.inset
        cornerRadius: card.cornerRadius

        RowLayout {
            id: row
            anchors.fill: parent
            anchors.margins: card.inset
            spacing: 16

            Rectangle {
                implicitWidth: 44
                implicitHeight: 44
                radius: 10
                color: Qt.alpha(card.tint, card.tileOpacity)
                Symbol {
                    anchors.centerIn: parent
                    name: card.symbol
                    size: 18
                    color: card.tint
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 3
                Text {
                    objectName: "insight-link-title"
                    Layout.fillWidth: true
                    text: card.title
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 14
                    font.weight: Font.Bold
                    font.letterSpacing: -0.3
                    color: Theme.palette.text
                }
                Text {
                    Layout.fillWidth: true
                    // The column's room decides the width: a wrapped text's own width changes
                    // with each wrap, and the row would lay it out again and again.
                    Layout.preferredWidth: 0
                    text: card.detail
                    textFormat: Text.PlainText
                    wrapMode: Text.Wrap
                    font.pixelSize: 10
                    color: Theme.palette.secondaryText
                }
            }
            Symbol {
                name: "chevron.right"
                size: card.chevronSize
                color: Theme.palette.secondaryText
                opacity: card.chevronOpacity
            }
        }
        HoverHighlight {
            anchors.fill: parent
            cornerRadius: card.cornerRadius
        }
        TapArea {
            onActivated: card.activated()
        }
    }
}

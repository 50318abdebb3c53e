import QtQuick
import Pelfin

// The capsule of badges and pills: an optional symbol and a short text in the tint, on the tint
// at a low opacity, rounded at both ends. Heard as its text, unless a card around it says it.
Rectangle {
    id: capsule

    property color tint
    property alias text: label.text
    // A symbol name; none when empty.
    property string symbol
    property real symbolSize: 10
    property real fontSize: 10
    property alias spacing: row.spacing
    property int fontWeight: Font.DemiBold
    property real fillOpacity: 0.12
    property real horizontalInset: 8
    property real verticalInset: 3
    // The text's colour when it is not the tint.
    property color textColor: tint
    readonly property bool speaksForContent: true

    implicitWidth: row.implicitWidth + 2 * horizontalInset
    implicitHeight: row.implicitHeight + 2 * verticalInset
    radius: height / 2
    color: Qt.rgba(tint.r, tint.g, tint.b, tint.a * fillOpacity)
    Accessible.role: Accessible.StaticText
    Accessible.name: label.text
    Accessible.ignored: SpokenText.isSpokenFor(capsule, parent)

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 3

        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            visible: capsule.symbol.length > 0
            name: capsule.symbol
            size: capsule.symbolSize
            color: capsule.tint
        }
        Text {
            id: label

            anchors.verticalCenter: parent.verticalCenter
            textFormat: Text.PlainText
            font.pixelSize: capsule.fontSize
            font.weight: capsule.fontWeight
            color: capsule.textColor
        }
    }
}

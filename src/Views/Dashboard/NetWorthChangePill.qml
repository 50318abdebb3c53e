import QtQuick
import Pelfin

// The period's change of net worth in percent, as a green capsule rising or a red one falling.
// The figure reads the same in every language: "+2.5%", "-3.2%".
Rectangle {
    id: pill

    // 2.5 means 2.5 %.
    property real changePercent
    // Chooses the rising look; the home screen passes true for a change of zero or more.
    property bool isPositive: true
    readonly property color tint: isPositive ? Theme.palette.brand : Theme.palette.danger

    objectName: "net-worth-change-pill"
    implicitWidth: row.implicitWidth + 20
    implicitHeight: row.implicitHeight + 10
    radius: height / 2
    color: Qt.rgba(tint.r, tint.g, tint.b, 0.1)
    border.width: 1
    border.color: Qt.rgba(tint.r, tint.g, tint.b, 0.2)
    readonly property bool speaksForContent: true
    Accessible.role: Accessible.StaticText
    Accessible.name: label.text

    Row {
        id: row

        anchors.centerIn: parent
        spacing: 4

        Symbol {
            objectName: "net-worth-change-arrow"
            anchors.verticalCenter: parent.verticalCenter
            name: pill.isPositive ? "arrow.up.right" : "arrow.down.right"
            size: 10
            font.weight: Font.Bold
            color: pill.tint
        }
        Text {
            id: label

            objectName: "net-worth-change-text"
            anchors.verticalCenter: parent.verticalCenter
            text: FigureText.changePercent(pill.changePercent, pill.isPositive)
            textFormat: Text.PlainText
            font.pixelSize: 10
            font.weight: Font.DemiBold
            color: pill.tint
        }
    }
}

import QtQuick
import Pelfin

// A bank connection's status title in its colour: orange while connecting, green when
// connected, red otherwise; as a capsule on a tint of that colour where `pill` is set.
Item {
    id: label

    // The status's raw value: "connected", "expired", …
    property string status
    property string title
    property bool pill: false
    property int pixelSize: pill ? 10 : 13
    readonly property color tint: status === "connecting" ? Theme.palette.orange
                                : status === "connected" ? Theme.palette.brand
                                : Theme.palette.danger

    implicitWidth: text.implicitWidth + (pill ? 18 : 0)
    implicitHeight: text.implicitHeight + (pill ? 6 : 0)

    Rectangle {
        anchors.fill: parent
        visible: label.pill
        radius: height / 2
        color: Qt.alpha(label.tint, 0.12)
    }
    Text {
        id: text

        anchors.centerIn: parent
        text: label.title
        textFormat: Text.PlainText
        font.pixelSize: label.pixelSize
        font.weight: label.pill ? Font.DemiBold : Font.Normal
        color: label.tint
    }
}

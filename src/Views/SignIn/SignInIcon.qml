import QtQuick
import Pelfin

// The symbol at the top of a code or e-mail step: the brand colour on a faint disc of itself.
Item {
    id: icon

    property string symbol
    property int symbolSize: 32

    implicitWidth: 72
    implicitHeight: 72

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.palette.brand
        opacity: 0.1
    }
    Symbol {
        anchors.centerIn: parent
        name: icon.symbol
        size: icon.symbolSize
        color: Theme.palette.brand
    }
}

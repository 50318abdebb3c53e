import QtQuick
import Pelfin

// The experience points a period earned, as an indigo capsule with a star.
Capsule {
    property int xp

    objectName: "xp-badge"
    tint: Theme.palette.indigo
    symbol: "star.fill"
    symbolSize: 9
    text: qsTr("+%1 XP").arg(xp)
}

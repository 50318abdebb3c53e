import QtQuick
import Pelfin

// One fixed power-up of the coin store; active while its label is not empty.
StoreCard {
    id: card

    property color iconColor

    symbolColor: iconColor
    discColor: Qt.alpha(iconColor, 0.15)
}

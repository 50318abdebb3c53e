import QtQuick
import Pelfin

// One perk the service sells; the owned perk is active and tells when it runs out.
StoreCard {
    property bool owned: false
    property bool lineIsExpiry: false

    activeLabel: owned ? qsTr("Owned") : ""
    symbolColor: owned ? Theme.palette.orange : Theme.palette.secondaryText
    discColor: owned ? Qt.alpha(Theme.palette.orange, 0.15) : Theme.palette.fieldFill
    lineColor: lineIsExpiry ? Theme.palette.orange : Theme.palette.secondaryText
    lineEmphasised: lineIsExpiry
}

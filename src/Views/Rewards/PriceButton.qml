import QtQuick
import QtQuick.Controls
import Pelfin

// The price of an offer as a button: orange while the balance covers it, else grey and
// disabled. A screen reader hears what it buys with the price.
AbstractButton {
    id: button

    // The name of what the price buys.
    required property string offer
    property int cost: 0
    property bool affordable: true

    enabled: affordable
    leftPadding: 10
    rightPadding: 10
    topPadding: 6
    bottomPadding: 6
    font.pixelSize: 11
    font.weight: Font.DemiBold
    text: qsTr("%1").arg(cost)
    readonly property bool speaksForContent: true
    Accessible.name: SpokenText.list([offer, qsTr("%n coins", "", cost)])

    background: Rectangle {
        radius: height / 2
        color: button.affordable ? Theme.palette.orange : Theme.palette.fieldFill
        opacity: button.down ? 0.8 : 1

        FocusRing {
            shown: button.visualFocus
            cornerRadius: parent.radius
        }
    }
    contentItem: Row {
        spacing: 4

        Symbol {
            anchors.verticalCenter: parent.verticalCenter
            name: "bitcoinsign.circle.fill"
            size: 11
            color: button.affordable ? Theme.palette.surface : Theme.palette.secondaryText
        }
        Text {
            anchors.verticalCenter: parent.verticalCenter
            text: button.text
            textFormat: Text.PlainText
            font: button.font
            color: button.affordable ? Theme.palette.surface : Theme.palette.secondaryText
        }
    }
}

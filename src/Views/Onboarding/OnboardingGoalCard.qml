import QtQuick
import Pelfin

// One choice of the goals page: the service's title and subtitle in a rounded card that a click
// picks or un-picks, heard as a check box. A picked card (`isChosen`) is tinted, edged in the
// brand colour and ticked.
CheckChoice {
    id: card

    property string title
    property string subtitle

    padding: 12
    implicitHeight: Math.max(64, implicitContentHeight + topPadding + bottomPadding)
    Accessible.name: title
    Accessible.description: subtitle

    background: Rectangle {
        radius: 14
        antialiasing: true
        color: card.isChosen ? Qt.rgba(Theme.palette.brand.r, Theme.palette.brand.g,
                                     Theme.palette.brand.b, 0.12)
                           : "transparent"
        border.width: card.isChosen ? 2 : 1
        border.color: card.isChosen ? Theme.palette.brand : Theme.palette.fieldBorder

        FocusRing {
            shown: card.visualFocus
            cornerRadius: parent.radius
        }
    }

    contentItem: Column {
        spacing: 4

        Text {
            width: parent.width
            text: card.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            font.weight: Font.DemiBold
            color: Theme.palette.text
        }
        Text {
            width: parent.width
            text: card.subtitle
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 10
            color: Theme.palette.secondaryText
        }
    }

    Symbol {
        objectName: "onboarding-goal-tick"
        anchors.top: parent.top
        anchors.right: parent.right
        anchors.margins: 8
        visible: card.isChosen
        name: "checkmark.circle.fill"
        size: 14
        color: Theme.palette.brand
    }
}

import QtQuick
import Pelfin

// "We sent … to" followed by where it went, in the brand colour. The address is the service's or
// the user's text and is shown as it is.
Flow {
    id: line

    property string lead
    property string destination

    spacing: 0

    Text {
        objectName: "sent-to-lead"
        width: Math.min(implicitWidth, line.width)
        text: line.lead
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 14
        color: Theme.palette.secondaryText
    }
    Text {
        objectName: "sent-to-destination"
        width: Math.min(implicitWidth, line.width)
        visible: text.length > 0
        text: line.destination
        textFormat: Text.PlainText
        wrapMode: Text.WrapAnywhere
        font.pixelSize: 14
        font.weight: Font.Medium
        color: Theme.palette.brand
    }
}

import QtQuick
import QtQuick.Layouts
import Pelfin

// What a card shows while it has no data: a faint clock with a question mark over the message.
ColumnLayout {
    id: state

    // Looked up by the caller.
    property string message

    objectName: "unavailable-state"
    spacing: 8

    Symbol {
        Layout.alignment: Qt.AlignHCenter
        Layout.topMargin: 8
        name: "clock.badge.questionmark"
        size: 32
        color: Theme.palette.secondaryText
        opacity: 0.4
    }
    Text {
        Layout.fillWidth: true
        Layout.bottomMargin: 8
        text: state.message
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
        lineHeightMode: Text.FixedHeight
        lineHeight: font.pixelSize * 1.2 + 3
        font.pixelSize: 11
        color: Theme.palette.secondaryText
    }
}

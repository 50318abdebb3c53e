import QtQuick
import QtQuick.Layouts
import Pelfin

// The service's notice about the charges that still wait for the user's confirmation.
RaisedCard {
    id: card

    property string message

    objectName: "recurring-waiting"
    cornerRadius: 14
    implicitHeight: content.implicitHeight + 28
    readonly property bool speaksForContent: true
    Accessible.role: Accessible.StaticText
    Accessible.name: card.message

    RowLayout {
        id: content
        x: 14
        y: 14
        width: card.width - 28
        spacing: 10
        Symbol {
            Layout.alignment: Qt.AlignTop
            name: "checkmark.circle"
            size: 16
            color: Theme.palette.warning
            Accessible.ignored: true
        }
        Text {
            objectName: "recurring-waiting-message"
            Layout.fillWidth: true
            text: card.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 11
            color: Theme.palette.text
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Pelfin

// The titled card that frames each section of the insights screen: the title over the content,
// inset 20 on the raised surface, with 24 free on either side of the surface.
Item {
    id: card

    // Looked up by the caller.
    property string title
    default property alias content: body.data

    implicitWidth: surface.implicitWidth + 48
    implicitHeight: surface.implicitHeight

    RaisedCard {
        id: surface

        x: 24
        width: card.width - 48
        height: card.height
        cornerRadius: 20
        implicitWidth: column.implicitWidth + 40
        implicitHeight: column.implicitHeight + 40

        ColumnLayout {
            id: column

            x: 20
            y: 20
            width: surface.width - 40
            spacing: 20

            Text {
                objectName: "insight-card-title"
                Layout.fillWidth: true
                text: card.title
                Accessible.role: Accessible.Heading
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 16
                font.weight: Font.Bold
                font.letterSpacing: -0.3
                color: Theme.palette.text
            }
            ColumnLayout {
                id: body

                Layout.fillWidth: true
                spacing: 0
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Pelfin

// The surface of one section of the safe-to-spend breakdown; its rows bring their own vertical
// padding.
RaisedCard {
    id: card

    default property alias content: column.data

    Layout.fillWidth: true
    cornerRadius: 16
    implicitWidth: column.implicitWidth + 32
    implicitHeight: column.implicitHeight

    ColumnLayout {
        id: column

        x: 16
        width: card.width - 32
        spacing: 0
    }
}

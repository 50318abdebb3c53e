import QtQuick
import QtQuick.Layouts
import Pelfin

// One component of a gallery page under its name.
ColumnLayout {
    property string name
    default property alias content: holder.data

    spacing: 6
    Layout.preferredWidth: 380
    Layout.alignment: Qt.AlignTop

    Text {
        text: parent.name
        textFormat: Text.PlainText
        font.pixelSize: 11
        font.weight: Font.DemiBold
        color: Theme.palette.secondaryText
    }
    Item {
        id: holder
        Layout.fillWidth: true
        implicitHeight: childrenRect.height
    }
}

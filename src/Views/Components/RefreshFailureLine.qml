import QtQuick
import QtQuick.Layouts
import Pelfin

// A refresh that failed over what an earlier one showed: one line under the section's title,
// which keeps its content beneath, with "Try again". Its parts are found by the objectName
// followed by "-message" and "-retry".
RowLayout {
    id: line

    // The failure's sentence.
    property string message: qsTr("Could not update")

    signal retried()

    spacing: 6

    Symbol {
        name: "exclamationmark.triangle.fill"
        size: 12
        color: Theme.palette.systemRed
    }
    Text {
        objectName: line.objectName + "-message"
        Layout.fillWidth: true
        text: line.message
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: 11
        color: Theme.palette.secondaryText
    }
    TextLink {
        objectName: line.objectName + "-retry"
        text: qsTr("Try again")
        font.pixelSize: 11
        font.weight: Font.DemiBold
        onClicked: line.retried()
    }
}

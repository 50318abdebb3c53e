import QtQuick
import QtQuick.Layouts
import Pelfin

// What a home section says when it has nothing to list, with one action under the message when
// both a title and an action are given.
ColumnLayout {
    id: row

    property string message
    property string actionTitle
    // A function without arguments; a QML property cannot declare a function type.
    property var action: null

    spacing: 8

    Item {
        implicitHeight: 12
    }
    Text {
        objectName: "empty-state-message"
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        text: row.message
        textFormat: Text.PlainText
        font.pixelSize: 12
        color: Theme.palette.secondaryText
    }
    TextLink {
        objectName: "empty-state-action"
        Layout.alignment: Qt.AlignHCenter
        visible: row.actionTitle.length > 0 && row.action !== null
        text: row.actionTitle
        color: Theme.palette.brand
        // The caller's function: a QML property cannot declare a function type, so the tools
        // cannot check the call.
        onClicked: row.action() // qmllint disable type
    }
    Item {
        implicitHeight: 12
    }
}

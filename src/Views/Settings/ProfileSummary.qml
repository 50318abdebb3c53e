import QtQuick
import QtQuick.Layouts
import Pelfin

// Who is signed in: the avatar with the initials, the name and, under it, the e-mail. Shows
// what it is given, as it is.
RowLayout {
    id: summary

    property string initials
    property string name
    property string email

    spacing: 16

    Rectangle {
        Layout.topMargin: 8
        Layout.bottomMargin: 8
        implicitWidth: 64
        implicitHeight: 64
        radius: 32
        color: Qt.alpha(Theme.palette.brand, 0.15)
        Accessible.ignored: true

        Text {
            objectName: "profile-initials"
            anchors.centerIn: parent
            text: summary.initials
            textFormat: Text.PlainText
            font.pixelSize: 19
            font.weight: Font.Bold
            color: Theme.palette.brand
        }
    }
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 3
        Text {
            objectName: "profile-name"
            Layout.fillWidth: true
            text: summary.name
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 17
            font.weight: Font.Bold
            color: Theme.palette.text
        }
        Text {
            objectName: "profile-email"
            Layout.fillWidth: true
            text: summary.email
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 12
            color: Theme.palette.secondaryText
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Pelfin

// The amber pill of the greeting while an XP boost runs, with the boost's remaining time when
// there is one to show (it arrives in the user's language).
Rectangle {
    id: pill

    property string timeRemaining

    objectName: "boost-active-pill"
    implicitWidth: content.implicitWidth + 16
    implicitHeight: content.implicitHeight + 8
    radius: height / 2
    color: Qt.rgba(Theme.palette.warning.r, Theme.palette.warning.g, Theme.palette.warning.b,
                   0.15)
    border.width: 1
    border.color: Qt.rgba(Theme.palette.warning.r, Theme.palette.warning.g,
                          Theme.palette.warning.b, 0.3)

    RowLayout {
        id: content
        anchors.centerIn: parent
        spacing: 4

        Symbol {
            name: "bolt.fill"
            size: 10
            color: Theme.palette.warning
        }
        Text {
            objectName: "boost-active-label"
            text: pill.timeRemaining.length > 0 ? qsTr("2× XP · %1").arg(pill.timeRemaining)
                                                : qsTr("2× XP Active")
            textFormat: Text.PlainText
            font.pixelSize: 10
            font.weight: Font.DemiBold
            color: Theme.palette.warning
        }
    }
}

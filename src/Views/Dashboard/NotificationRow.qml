import QtQuick
import QtQuick.Layouts
import Pelfin

// One notification of the inbox: a green dot and a bold title while unread, the body in two
// lines at most, and how long ago it came, read when the row is drawn.
Item {
    id: row

    required property string title
    required property string body
    required property bool isRead
    required property string createdAt
    readonly property string elapsed: Formatting.chosen.elapsedTime(row.createdAt)

    implicitHeight: content.implicitHeight + 28

    Rectangle {
        anchors.fill: parent
        color: row.isRead ? "transparent"
                          : Qt.rgba(Theme.palette.brand.r, Theme.palette.brand.g,
                                    Theme.palette.brand.b, 0.04)
    }
    RowLayout {
        id: content
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: 20
        anchors.rightMargin: 20
        anchors.topMargin: 14
        spacing: 12

        Rectangle {
            objectName: "notification-unread-marker"
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 6
            implicitWidth: 8
            implicitHeight: 8
            radius: 4
            color: row.isRead ? "transparent" : Theme.palette.brand
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4
            Text {
                objectName: "notification-title"
                Layout.fillWidth: true
                text: row.title
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 13
                font.weight: row.isRead ? Font.Normal : Font.DemiBold
                color: Theme.palette.text
            }
            Text {
                objectName: "notification-body"
                Layout.fillWidth: true
                text: row.body
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                font.pixelSize: 11
                color: Theme.palette.secondaryText
            }
            Text {
                objectName: "notification-time"
                text: row.elapsed
                textFormat: Text.PlainText
                font.pixelSize: 10
                color: Theme.palette.secondaryText
                opacity: 0.6
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Pelfin

// One reassurance: an icon tile, a bold title and a grey description that wraps under the
// title while the tile stays at the top. The texts arrive in the user's language.
RowLayout {
    id: row

    property string icon: "lock.shield.fill"
    property string title
    property string description

    spacing: 16

    Rectangle {
        Layout.alignment: Qt.AlignTop
        implicitWidth: 40
        implicitHeight: 40
        radius: 10
        color: Qt.rgba(Theme.palette.brand.r, Theme.palette.brand.g, Theme.palette.brand.b, 0.1)

        Symbol {
            anchors.centerIn: parent
            name: row.icon
            size: 18
            color: Theme.palette.brand
        }
    }
    ColumnLayout {
        Layout.alignment: Qt.AlignTop
        Layout.fillWidth: true
        spacing: 3

        Text {
            objectName: "benefit-title"
            Layout.fillWidth: true
            text: row.title
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 13
            font.weight: Font.DemiBold
            color: Theme.palette.text
            Accessible.role: Accessible.StaticText
            Accessible.name: text
        }
        Text {
            id: descriptionText
            objectName: "benefit-description"
            Layout.fillWidth: true
            text: row.description
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            lineHeightMode: Text.FixedHeight
            lineHeight: metrics.lineSpacing + 2
            font.pixelSize: 11
            color: Theme.palette.secondaryText
            Accessible.role: Accessible.StaticText
            Accessible.name: text

            FontMetrics {
                id: metrics
                font: descriptionText.font
            }
        }
    }
}

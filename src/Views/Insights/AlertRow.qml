import QtQuick
import QtQuick.Layouts
import Pelfin

// One cash-flow alert: a symbol and tint by its kind, the service's message, and its date with
// the shortfall when there is one.
Rectangle {
    id: row

    // The alert's fields as the service sends them.
    property string type
    property string message
    property string date
    property real shortfall
    readonly property color tint: InsightRules.alertTint(type)

    objectName: "alert-row"
    implicitWidth: content.implicitWidth + 24
    implicitHeight: content.implicitHeight + 24
    radius: 10
    color: Qt.rgba(tint.r, tint.g, tint.b, 0.07)

    RowLayout {
        id: content

        x: 12
        y: 12
        width: row.width - 24
        spacing: 12

        Symbol {
            objectName: "alert-symbol"
            Layout.alignment: Qt.AlignTop
            Layout.topMargin: 1
            name: InsightRules.alertSymbol(row.type)
            size: 16
            color: row.tint
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 3

            Text {
                Layout.fillWidth: true
                text: row.message
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                lineHeightMode: Text.FixedHeight
                lineHeight: font.pixelSize * 1.2 + 2
                font.pixelSize: 11
                font.weight: Font.Medium
                color: Theme.palette.text
            }
            RowLayout {
                spacing: 8

                Text {
                    text: row.date
                    textFormat: Text.PlainText
                    font.pixelSize: 10
                    color: Theme.palette.secondaryText
                }
                Text {
                    visible: row.shortfall > 0
                    text: "·"
                    textFormat: Text.PlainText
                    font.pixelSize: 10
                    color: Theme.palette.secondaryText
                }
                Text {
                    objectName: "alert-shortfall"
                    visible: row.shortfall > 0
                    text: qsTr("Shortfall %1").arg(Formatting.chosen.currency(row.shortfall))
                    textFormat: Text.PlainText
                    font.pixelSize: 10
                    font.weight: Font.Medium
                    color: row.tint
                }
            }
        }
    }
}

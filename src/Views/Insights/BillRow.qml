import QtQuick
import QtQuick.Layouts
import Pelfin

// One bill due in the window: its merchant over its due days, its total (struck through while it
// does not count) over the amount in its own currency.
RowLayout {
    id: row

    property string merchantName
    property string dueText
    property string totalText
    property string originalText
    property bool counted: true
    property string spokenLabel

    objectName: "bill-row"
    Layout.fillWidth: true
    Layout.topMargin: 12
    Layout.bottomMargin: 12
    Accessible.role: Accessible.StaticText
    Accessible.name: spokenLabel

    ColumnLayout {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignBaseline
        spacing: 2

        Text {
            Layout.fillWidth: true
            text: row.merchantName
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 12
            font.weight: Font.DemiBold
            color: Theme.palette.text
        }
        Text {
            objectName: "bill-due"
            Layout.fillWidth: true
            text: row.dueText
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 10
            color: Theme.palette.secondaryText
        }
    }
    ColumnLayout {
        Layout.alignment: Qt.AlignBaseline
        spacing: 2

        Text {
            objectName: "bill-total"
            Layout.alignment: Qt.AlignRight
            text: row.totalText
            textFormat: Text.PlainText
            font.pixelSize: 12
            font.weight: Font.DemiBold
            font.strikeout: !row.counted
            color: row.counted ? Theme.palette.text : Theme.palette.secondaryText
        }
        Text {
            Layout.alignment: Qt.AlignRight
            visible: row.originalText.length > 0
            text: row.originalText
            textFormat: Text.PlainText
            font.pixelSize: 10
            color: Theme.palette.secondaryText
        }
    }
}

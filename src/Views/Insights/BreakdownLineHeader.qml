import QtQuick
import QtQuick.Layouts
import Pelfin

// One labelled amount of the breakdown: money that adds in green, money taken away in the text
// colour, the sign written only before a non-zero amount.
RowLayout {
    id: header

    property string title
    // A line of SafeToSpendBreakdownScreen.lines: "text", "spoken" and "adds".
    property var line: ({})
    property string trailingSymbol
    property int titleSize: 13

    Layout.fillWidth: true
    Layout.topMargin: 14
    Layout.bottomMargin: 14
    readonly property bool speaksForContent: true
    Accessible.role: Accessible.StaticText
    Accessible.name: qsTr("%1, %2").arg(title).arg(line?.spoken ?? "")

    Text {
        Layout.fillWidth: true
        Layout.alignment: Qt.AlignBaseline
        text: header.title
        textFormat: Text.PlainText
        wrapMode: Text.Wrap
        font.pixelSize: header.titleSize
        font.weight: Font.DemiBold
        color: Theme.palette.text
    }
    Text {
        objectName: "breakdown-line-amount"
        Layout.alignment: Qt.AlignBaseline
        text: header.line?.text ?? ""
        textFormat: Text.PlainText
        font.pixelSize: 13
        font.weight: Font.Bold
        color: header.line?.adds ?? true ? Theme.palette.brand : Theme.palette.text
    }
    Symbol {
        visible: header.trailingSymbol.length > 0
        name: header.trailingSymbol
        size: 12
        color: Theme.palette.secondaryText
    }
}

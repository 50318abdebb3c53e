import QtQuick
import QtQuick.Layouts
import Pelfin

// A labelled figure: the label small and in capitals over the figure, both aligned alike.
ColumnLayout {
    id: stat

    // Looked up by the caller; the figure is shown as it is given.
    property string label
    property string figure
    property color figureColor: Theme.palette.text
    // Qt.AlignLeft, Qt.AlignHCenter or Qt.AlignRight.
    property int align: Qt.AlignLeft

    spacing: 3
    readonly property bool speaksForContent: true
    Accessible.role: Accessible.StaticText
    Accessible.name: SpokenText.list([label, figure])

    Text {
        Layout.alignment: stat.align
        text: stat.label
        textFormat: Text.PlainText
        font.pixelSize: 10
        font.weight: Font.Medium
        font.capitalization: Font.AllUppercase
        font.letterSpacing: 0.7
        color: Theme.palette.secondaryText
    }
    Text {
        objectName: "insight-stat-value"
        Layout.alignment: stat.align
        text: stat.figure
        textFormat: Text.PlainText
        font.pixelSize: 14
        font.weight: Font.DemiBold
        color: stat.figureColor
    }
}

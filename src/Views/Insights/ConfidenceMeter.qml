import QtQuick
import QtQuick.Layouts
import Pelfin

// How sure the income estimate is: a short green bar over its track and the whole percent.
ColumnLayout {
    id: meter

    // 0 to 1; a score above 1 draws past the track, one no whole number stands for shows 0%
    // and no bar.
    property real score

    objectName: "confidence-meter"
    spacing: 4
    // Heard as a progress bar: "Confidence, 97%".
    readonly property bool speaksForContent: true
    Accessible.role: Accessible.ProgressBar
    Accessible.name: SpokenText.list([qsTr("Confidence"), FigureText.wholePercent(score)])

    Text {
        Layout.alignment: Qt.AlignRight
        text: qsTr("Confidence")
        textFormat: Text.PlainText
        font.pixelSize: 10
        font.weight: Font.Medium
        font.capitalization: Font.AllUppercase
        font.letterSpacing: 0.7
        color: Theme.palette.secondaryText
    }
    RowLayout {
        Layout.alignment: Qt.AlignRight
        spacing: 6

        Rectangle {
            implicitWidth: 80
            implicitHeight: 6
            radius: 4
            color: Theme.palette.fieldBorder

            Rectangle {
                objectName: "confidence-bar"
                width: InsightRules.barLength(80, meter.score)
                height: parent.height
                radius: 4
                color: Theme.palette.brand
            }
        }
        Text {
            objectName: "confidence-percent"
            text: FigureText.wholePercent(meter.score)
            textFormat: Text.PlainText
            font.pixelSize: 11
            font.weight: Font.DemiBold
            color: Theme.palette.text
        }
    }
}

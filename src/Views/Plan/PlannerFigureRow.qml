import QtQuick
import QtQuick.Layouts
import Pelfin

// The name and the three figure columns of a planner table: the column titles, a line and the
// totals share these widths so that the columns line up.
RowLayout {
    id: figures

    property string projected
    property string actual
    property string excess
    // A PlannerExcessTone: 0 neutral, 1 favourable, 2 unfavourable.
    property int excessTone: 0
    property int pixelSize: 10
    property color projectedColor: Theme.palette.secondaryText
    property color actualColor: Theme.palette.text
    property int projectedWeight: Font.Normal
    property int actualWeight: Font.Medium
    default property alias name: nameArea.data

    spacing: 0

    Item {
        id: nameArea
        Layout.fillWidth: true
        implicitHeight: childrenRect.height
    }
    Text {
        Layout.preferredWidth: 68
        horizontalAlignment: Text.AlignRight
        text: figures.projected
        textFormat: Text.PlainText
        elide: Text.ElideLeft
        font.pixelSize: figures.pixelSize
        font.weight: figures.projectedWeight
        color: figures.projectedColor
    }
    Text {
        Layout.preferredWidth: 68
        horizontalAlignment: Text.AlignRight
        text: figures.actual
        textFormat: Text.PlainText
        elide: Text.ElideLeft
        font.pixelSize: figures.pixelSize
        font.weight: figures.actualWeight
        color: figures.actualColor
    }
    Text {
        objectName: "planner-excess"
        Layout.preferredWidth: 68
        horizontalAlignment: Text.AlignRight
        text: figures.excess
        textFormat: Text.PlainText
        elide: Text.ElideLeft
        font.pixelSize: figures.pixelSize
        font.weight: Font.DemiBold
        color: figures.excessTone === 1 ? Theme.palette.indigo
             : figures.excessTone === 2 ? Theme.palette.danger
             : Theme.palette.secondaryText
    }
}

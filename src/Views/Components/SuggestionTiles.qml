import QtQuick
import QtQuick.Layouts
import Pelfin

// A titled group of suggestion tiles in two columns of equal width, 10 points apart. The tiles
// are the group's children; each gets its column's width.
ColumnLayout {
    id: group

    // Already in the user's language.
    property string title
    default property alias tiles: grid.data

    spacing: 12

    Text {
        objectName: "suggestion-tiles-title"
        Layout.topMargin: 8
        Layout.fillWidth: true
        text: group.title
        textFormat: Text.PlainText
        elide: Text.ElideRight
        font.pixelSize: 16
        font.bold: true
        font.letterSpacing: -0.3
        color: Theme.palette.text
        Accessible.role: Accessible.Heading
        Accessible.name: text
    }
    Grid {
        id: grid

        readonly property real columnWidth: Math.max(10, (width - columnSpacing) / 2)

        objectName: "suggestion-tiles-grid"
        Layout.fillWidth: true
        columns: 2
        columnSpacing: 10
        rowSpacing: 10
        horizontalItemAlignment: Grid.AlignHCenter
        verticalItemAlignment: Grid.AlignVCenter

        onChildrenChanged: {
            for (let index = 0; index < children.length; ++index)
                children[index].width = Qt.binding(() => grid.columnWidth)
        }
    }
}

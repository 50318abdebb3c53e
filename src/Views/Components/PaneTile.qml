import QtQuick
import QtQuick.Layouts
import Pelfin

// The card a tile is drawn in: its content stacked from the top leading corner, inset by 14
// points, on the raised surface; square unless the content needs more height. A tile that is
// read out as one element names itself and keeps its parts from being read on their own.
SquareAtLeast {
    id: tile

    default property alias content: column.data

    RaisedCard {
        implicitWidth: column.implicitWidth + 2 * column.x
        implicitHeight: column.implicitHeight + 2 * column.y
        cornerRadius: 16

        ColumnLayout {
            id: column
            x: 14
            y: 14
            width: parent.width - 2 * x
            spacing: 6
        }
    }
}

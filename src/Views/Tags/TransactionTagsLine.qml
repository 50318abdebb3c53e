pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pelfin

// A transaction's tags on one line of small chips: the first two names and a count of the rest.
// Without a named tag it shows nothing and takes no room, so rows place it without checking.
RowLayout {
    id: line

    // A Transaction as the models hand it over.
    property var transaction: null
    // The width the line may take: a chip that would not stand whole in it is counted instead.
    property real room: line.width

    objectName: "transaction-tags-line"
    // In a layout, as wide as the column it stands in, the chips at its start. A line held to
    // its column's width by a binding kept the width the column had before it widened, with a
    // chip cut to a few letters in a row with room to spare.
    Layout.fillWidth: true
    visible: texts.names.length > 0
    spacing: 4
    readonly property bool speaksForContent: true
    Accessible.role: Accessible.StaticText
    Accessible.name: texts.accessibleText

    TransactionTagsLineModel {
        id: texts
        transaction: line.transaction
        room: line.room
        font: chipFont.font
        // The chip's padding, its symbol and the gap after it.
        chipPadding: 14 + chipSymbol.implicitWidth + 4
        spacing: line.spacing
    }
    FontMetrics {
        id: chipFont
        font.pixelSize: 10
        font.weight: Font.DemiBold
    }
    Symbol {
        id: chipSymbol
        visible: false
        name: "tag.fill"
        size: 9
    }

    Repeater {
        model: texts.names

        delegate: Rectangle {
            id: chip

            required property string modelData

            Layout.minimumWidth: Math.min(implicitWidth, 64)
            Layout.maximumWidth: implicitWidth
            Layout.fillWidth: true
            // Whole pixels, as the layout gives them, or the name loses its last fraction of one.
            implicitWidth: Math.ceil(chipContent.implicitWidth) + 14
            implicitHeight: chipContent.implicitHeight + 4
            radius: height / 2
            color: Theme.palette.fieldFill
            Accessible.ignored: true

            RowLayout {
                id: chipContent
                x: 7
                y: 2
                width: parent.width - 14
                spacing: 4
                Symbol {
                    name: "tag.fill"
                    size: 9
                    color: Theme.palette.secondaryText
                }
                Text {
                    Layout.fillWidth: true
                    text: chip.modelData
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    font: chipFont.font
                    color: Theme.palette.secondaryText
                }
            }
        }
    }
    Text {
        objectName: "transaction-tags-more"
        visible: text.length > 0
        text: texts.moreText
        textFormat: Text.PlainText
        maximumLineCount: 1
        font: chipFont.font
        color: Theme.palette.secondaryText
        Accessible.ignored: true
    }
}

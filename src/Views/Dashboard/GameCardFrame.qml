import QtQuick
import QtQuick.Layouts
import Pelfin

// The frame of the quest and mission cards: their rows 12 apart inside an 18-point inset, on
// the quaternary fill rounded at 18 points, with a glow of the card's colour at the top-trailing
// corner, all clipped to the rounded shape, and the hover highlight. A click, or Space or Return
// once Tab has brought the keyboard to it, gives `activated`; a screen reader hears the card by
// `spokenName`.
Item {
    id: frame

    property color glowTint
    // All the card shows, as a screen reader says it; the card's texts say nothing of their own.
    required property string spokenName
    default property alias rows: column.data

    signal activated()

    implicitHeight: column.implicitHeight + 36
    readonly property bool speaksForContent: true

    RaisedCard {
        anchors.fill: parent
        cornerRadius: 18

        CardGlow {
            anchors.fill: parent
            cornerRadius: 18
            tint: frame.glowTint
            diameter: 100
            blur: 20
            centre: Qt.point(width - 50 + 10, 50 - 10)
        }
    }
    ColumnLayout {
        id: column

        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: 18
        spacing: 12
    }
    HoverHighlight {
        cornerRadius: 18
    }
    TapArea {
        name: frame.spokenName
        onActivated: frame.activated()
    }
}

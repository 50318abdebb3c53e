import QtQuick
import Qt5Compat.GraphicalEffects
import Pelfin

// The surface panels and tiles sit on: a rounded fill behind the content, and the content
// clipped to the same rounded shape. No shadow, border or inset; callers space their content.
// The card is as large as its content unless the caller sizes it.
Item {
    id: card

    property real cornerRadius: 16
    // False where an enclosing pane paints the one surface its cards share (the master-detail
    // pane): the cards there keep their shape and clipping but add no fill of their own.
    property bool drawsCardSurface: true
    default property alias content: contentArea.data

    implicitWidth: contentArea.childrenRect.x + contentArea.childrenRect.width
    implicitHeight: contentArea.childrenRect.y + contentArea.childrenRect.height
    clip: true
    // The rounded clip needs a shader; the software renderer, which has none, keeps the fill
    // rounded and clips the content to the card's rectangle.
    layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
    // The card's ids, which the tools cannot resolve in the effect's component: the file stays
    // unbound (ComponentBehavior), as the layer, not this file, makes the effect.
    // qmllint disable unqualified
    layer.effect: OpacityMask {
        maskSource: Rectangle {
            width: card.width
            height: card.height
            radius: card.cornerRadius
            antialiasing: true
        }
    }
    // qmllint enable unqualified

    Rectangle {
        objectName: "raised-card-surface"
        anchors.fill: parent
        radius: card.cornerRadius
        antialiasing: true
        color: card.drawsCardSurface ? Theme.palette.fieldFill : "transparent"
    }
    Item {
        id: contentArea
        anchors.fill: parent
    }
}

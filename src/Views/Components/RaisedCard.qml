pragma ComponentBehavior: Bound

import QtQuick
import Pelfin

// The surface panels and tiles sit on: a rounded fill behind the content, and the content
// clipped to the same rounded shape. No shadow, border or inset; callers space their content.
// The card is as large as its content unless the caller sizes it.
Item {
    id: card

    property real cornerRadius: 16
    // False where an enclosing pane paints the one surface its cards share (the master-detail
    // pane's list): the cards there keep their shape and clipping but add no fill of their own.
    property bool drawsCardSurface: WindowLayout.drawsCardSurface
    default property alias content: contentArea.data

    implicitWidth: contentArea.childrenRect.x + contentArea.childrenRect.width
    implicitHeight: contentArea.childrenRect.y + contentArea.childrenRect.height
    clip: true
    // The card is drawn into a layer and the layer through the rounded shape. The software
    // renderer, which draws no such shape, keeps the fill rounded and clips the content to the
    // card's rectangle.
    layer.enabled: GraphicsInfo.api !== GraphicsInfo.Software
    layer.effect: RoundedClip {
        radius: card.cornerRadius
    }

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

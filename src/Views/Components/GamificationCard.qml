import QtQuick
import Pelfin

// The card of the game and budget screens: its content inset 18 on every side, on the kit's
// raised card with a radius of 16. Callers give it its width (usually the full width offered)
// and pad it themselves; the content is laid out across the card's inner width.
RaisedCard {
    id: card

    default property alias body: inner.data

    objectName: "gamification-card"
    cornerRadius: 16
    implicitWidth: inner.childrenRect.width + 36
    implicitHeight: inner.childrenRect.height + 36

    Item {
        id: inner
        x: 18
        y: 18
        width: card.width - 36
        height: childrenRect.height
    }
}

import QtQuick
import Pelfin

// A banner that comes and goes inside a column. When it gets a message it fades in while moving
// down from its top edge, and the room it takes (with the space kept under it) opens at the same
// pace, so what stands below slides down instead of jumping. When the message goes, all of it
// runs backwards with the last words still shown, and only then is the banner taken out, so
// nothing of it is left for a screen reader. A new message in place of another just changes the
// words.
Item {
    id: slot

    property string message
    property int tone: BannerTone.Info
    // Space under the banner while it shows; it opens and closes with the banner.
    property real spacing: 0
    readonly property bool hasMessage: message.length > 0
    // True while the banner is coming or going.
    readonly property bool isMoving: motion.running

    // The words on the banner: the message, kept while the banner leaves without one.
    property string shownMessage
    // 0 while the banner is away, 1 once it is all in; the motion runs between the two.
    property real progress: hasMessage ? 1 : 0

    // Read from `message` itself: `hasMessage` may not have followed it yet. A message that comes
    // back in the words still shown while the banner leaves is a new result all the same (a
    // second failed attempt), and a screen reader is told it again.
    onMessageChanged: {
        if (message.length === 0)
            return
        const repeated = message === shownMessage && content.item !== null
        shownMessage = message
        if (repeated)
            (content.item as Banner).tellAgain()
    }
    Component.onCompleted: shownMessage = message

    Behavior on progress {
        NumberAnimation {
            id: motion

            duration: 200
            easing.type: Easing.OutQuad
        }
    }

    visible: hasMessage || progress > 0
    // The banner slides out from under the slot's top edge, not over what stands above it.
    clip: progress < 1
    implicitWidth: content.item ? (content.item as Item).implicitWidth : 0
    implicitHeight: content.item ? ((content.item as Item).implicitHeight + spacing) * progress : 0

    Loader {
        id: content

        active: slot.visible
        width: slot.width
        y: -(1 - slot.progress) * height
        opacity: slot.progress
        // This file's ids, which the tools cannot resolve here: Qt 6.4's Loader refuses bound
        // components, so the file cannot declare ComponentBehavior: Bound.
        // qmllint disable unqualified
        sourceComponent: Banner {
            message: slot.shownMessage
            tone: slot.tone
        }
        // qmllint enable unqualified
    }
}

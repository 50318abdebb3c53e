import QtQuick
import Pelfin

// A sign-in screen's notice or error: shown while it has a message, fading in from just above
// its place.
Item {
    id: holder

    property string message
    property int tone: BannerTone.Info

    visible: message.length > 0
    implicitWidth: banner.implicitWidth
    implicitHeight: banner.implicitHeight

    onVisibleChanged: {
        if (visible)
            entrance.restart()
    }

    Banner {
        id: banner

        width: holder.width
        message: holder.message
        tone: holder.tone
        transform: Translate {
            id: shift
        }
    }

    ParallelAnimation {
        id: entrance

        NumberAnimation {
            target: banner
            property: "opacity"
            from: 0
            to: 1
            duration: 200
            easing.type: Easing.OutQuad
        }
        NumberAnimation {
            target: shift
            property: "y"
            from: -8
            to: 0
            duration: 200
            easing.type: Easing.OutQuad
        }
    }
}

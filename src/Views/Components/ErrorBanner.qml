import QtQuick
import Pelfin

// A failure in one sentence: the error banner, with nothing to dismiss and no surface of its
// own. Screens show their last error through it; without an error it is not shown.
Item {
    id: errorBanner

    property string message

    visible: banner.hasMessage
    implicitWidth: banner.implicitWidth
    implicitHeight: banner.implicitHeight

    Banner {
        id: banner

        anchors.fill: parent
        message: errorBanner.message
        tone: BannerTone.Error
    }
}

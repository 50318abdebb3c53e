import QtQuick
import Pelfin

// The banner that reports charges the assistant handed over, laid along the top of the main
// window's content. Clicking it opens the recurring expenses, unless the charges could not be
// added; without a notice it takes no space and catches no clicks.
Item {
    id: host

    objectName: "handoff-notice-host"
    implicitHeight: notice.isShown ? banner.height + 8 : 0
    height: implicitHeight

    function keepMessage() {
        if (notice.isShown)
            banner.shownMessage = notice.message
    }

    Component.onCompleted: keepMessage()

    HandoffNoticeBanner {
        id: notice
        onNoticeChanged: host.keepMessage()
    }

    Banner {
        id: banner

        // Kept while the banner slides away, after the notice itself has gone.
        property string shownMessage

        objectName: "handoff-notice"
        x: 16
        width: host.width - 32
        height: implicitHeight
        y: notice.isShown ? 8 : -height - 8
        opacity: notice.isShown ? 1 : 0
        visible: opacity > 0
        message: shownMessage
        tone: notice.isSuccess ? BannerTone.Success : BannerTone.Info
        isOpaque: true
        dismissAction: () => notice.dismiss()

        Accessible.role: Accessible.AlertMessage
        Accessible.name: shownMessage
        Accessible.description: notice.opensRecurring ? qsTr("Open Recurring") : ""
        Accessible.onPressAction: notice.open()

        Behavior on y {
            NumberAnimation { duration: 200; easing.type: Easing.OutQuad }
        }
        Behavior on opacity {
            NumberAnimation { duration: 200; easing.type: Easing.OutQuad }
        }

        // Under the banner's own controls, so its close button keeps its clicks.
        MouseArea {
            objectName: "handoff-notice-area"
            z: -1
            anchors.fill: parent
            enabled: notice.isShown
            cursorShape: notice.opensRecurring ? Qt.PointingHandCursor : Qt.ArrowCursor
            onClicked: notice.open()
        }
    }
}

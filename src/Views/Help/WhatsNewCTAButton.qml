import QtQuick
import Pelfin

// The call to action of a what's-new item, labelled as the service wrote it. Without a label or
// a usable link it takes no room at all.
Item {
    id: cta

    // No entry, or one without a call to action, shows nothing.
    property var entry: null
    property WhatsNewLinkOpener opener: null

    readonly property bool shown: entry !== null && entry !== undefined && entry.offersCallToAction

    visible: shown
    implicitWidth: shown ? button.implicitWidth : 0
    implicitHeight: shown ? button.implicitHeight : 0

    WhatsNewActions {
        id: actions
        opener: cta.opener
    }

    PrimaryActionButton {
        id: button
        objectName: "whats-new-cta"
        anchors.fill: parent
        text: cta.shown ? cta.entry.ctaLabel : ""
        tint: Theme.palette.brand
        onClicked: actions.openCallToAction(cta.entry)
    }
}

import QtQuick
import Pelfin

// A thin bar of progress: a rounded track and a fill to `fraction` of it, in `tint`. A screen
// reader hears it as a progress bar named by `spokenProgress`, at its percent, unless a card
// around it says it.
Rectangle {
    id: track

    // 0 to 1; held to it when drawn.
    property real fraction: 0
    property color tint: Theme.palette.indigo
    // "$42.50 of $60.00", "40%": what the bar shows, in words.
    property string spokenProgress

    implicitHeight: 6
    radius: height / 2
    color: Theme.palette.fieldBorder
    Accessible.role: Accessible.ProgressBar
    Accessible.name: spokenProgress
    Accessible.ignored: SpokenText.isSpokenFor(track, parent)

    Rectangle {
        width: parent.width * Math.min(Math.max(track.fraction, 0), 1)
        height: parent.height
        radius: parent.radius
        color: track.tint
    }
}

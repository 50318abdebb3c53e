import QtQuick

// A part of a screen made once it is first wanted, in the background between frames, its rows
// with it, and drawn once whole. Made in the pass its answer lands in, a screen's lists hold the
// main thread for every card at once. Once made it stays, so that a later answer changes its rows
// where they stand. The part's file is given resolved (Qt.resolvedUrl), as a url property is
// resolved where it is used, not where it is written.
Loader {
    id: part

    // Whether the part is wanted yet.
    property bool wanted: true
    property url file
    // What the part is made with: its required properties.
    property var initialProperties: ({})
    // Made whole: until then the screen shows what it showed before the answer, or nothing.
    readonly property bool isBuilt: status === Loader.Ready

    active: wanted || item !== null
    asynchronous: true
    opacity: isBuilt ? 1 : 0
    Component.onCompleted: part.setSource(part.file, part.initialProperties)
}

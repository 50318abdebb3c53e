import QtQuick
import Pelfin

// A picture of one of the application's screens, framed as a window: rounded, edged with a
// quiet line and lifted by a soft shadow, always in the 1200 : 820 proportion of the pictures.
// The pictures hold the window's content alone, drawn in both appearances; the frame is drawn
// here, in no desktop's style, and both follow the appearance.
Item {
    id: frame

    // A picture among the intro's images; its dark drawing carries the suffix "Dark".
    property string imageName
    // What the picture shows, for assistive technology.
    property string description

    implicitWidth: 640
    implicitHeight: width / (1200 / 820)
    Accessible.role: Accessible.Graphic
    Accessible.name: description

    // The software renderer draws the frame without its shadow.
    RoundedShadow {
        y: 6
        width: frame.width
        height: frame.height
        radius: 12
        blurRadius: 12
        color: Qt.rgba(0, 0, 0, 0.2)
    }
    RaisedCard {
        anchors.fill: parent
        cornerRadius: 12

        Image {
            objectName: "intro-picture"
            width: frame.width
            height: frame.height
            // Decoded at the size it is shown, not the picture's full 1200 × 820: so only once
            // that size is known.
            source: frame.imageName.length > 0 && width > 0
                    ? "images/" + frame.imageName + (Theme.isDark ? "Dark" : "") + ".png" : ""
            fillMode: Image.PreserveAspectFit
            sourceSize.width: Math.ceil(width * Screen.devicePixelRatio)
            asynchronous: true
            // A page shows its picture once: no decoded copy (a megabyte each) is kept once the
            // page has gone, so its texture goes with it.
            cache: false
            Accessible.ignored: true
        }
    }
    Rectangle {
        anchors.fill: parent
        radius: 12
        color: "transparent"
        border.width: 1
        border.color: Theme.palette.fieldBorder
        antialiasing: true
    }
}

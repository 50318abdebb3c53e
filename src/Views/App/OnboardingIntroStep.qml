import QtQuick
import Pelfin

// The intro, as the root view shows it to a user who has not seen it yet.
FormScreen {
    IntroView {
        anchors.fill: parent
    }
}

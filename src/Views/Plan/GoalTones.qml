import QtQuick
import Pelfin

// The palette colours of GoalProgress's tones, for the goal rows, tiles and detail.
QtObject {
    // In the order of GoalProgress::Tone.
    function color(tone: int): color {
        switch (tone) {
        case 0: return Theme.palette.blue
        case 1: return Theme.palette.cyan
        case 2: return Theme.palette.warning
        case 3: return Qt.alpha(Theme.palette.secondaryText, 0.6)
        case 5: return Theme.palette.brand
        case 6: return Theme.palette.danger
        default: return Theme.palette.secondaryText
        }
    }
}

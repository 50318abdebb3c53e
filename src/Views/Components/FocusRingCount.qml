pragma Singleton

import QtQuick

// How many of the kit's focus rings show in the engine's windows; while none does, the keyboard
// focus is on a control that draws no ring of its own, and FocusRingFollower draws it one.
QtObject {
    property int shown: 0
}

import QtQuick
import Pelfin

// The status capsule of a goal's plan, in the status colour.
Capsule {
    required property string label
    required property color tintColor

    objectName: "goal-plan-pill"
    tint: tintColor
    text: label
}

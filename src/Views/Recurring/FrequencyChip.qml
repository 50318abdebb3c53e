import QtQuick
import Pelfin

// How often a recurring charge comes back, as a small green capsule.
Capsule {
    property string label

    objectName: "frequency-chip"
    tint: Theme.palette.brand
    text: label
    fillOpacity: 0.1
    horizontalInset: 7
    verticalInset: 2
}

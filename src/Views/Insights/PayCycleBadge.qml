import QtQuick
import Pelfin

// The income's pay cycle as a green capsule ("Fortnightly", or the service's own "Bi Weekly").
Capsule {
    // The cycle as worded for the screen (InsightsScreen.payCycle).
    property string cycle

    objectName: "pay-cycle-badge"
    tint: Theme.palette.brand
    fillOpacity: 0.1
    horizontalInset: 12
    verticalInset: 6
    text: cycle
}

import QtQuick
import Pelfin

// The income's pay cycle as a green capsule, in the service's words ("Bi Weekly").
Capsule {
    // The service's pay-cycle code, such as "fortnightly" or "bi_weekly".
    property string cycle

    objectName: "pay-cycle-badge"
    tint: Theme.palette.brand
    fillOpacity: 0.1
    horizontalInset: 12
    verticalInset: 6
    text: InsightRules.payCycle(cycle)
}

import QtQuick
import Pelfin

// A closed period's status as a tinted capsule: "Under", "Met", "Over", "In Progress", or the
// service's own word capitalised.
Capsule {
    id: badge

    // The period's status as the service sends it.
    property string status

    objectName: "status-badge"
    tint: texts.statusColor
    text: texts.statusLabel

    BudgetBadgeText {
        id: texts
        status: badge.status
    }
}

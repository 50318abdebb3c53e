import QtQuick
import Pelfin

// The length of a budget's period ("Weekly", "Monthly", …) as a grey capsule.
Capsule {
    id: badge

    // A period key: "weekly", "fortnightly", "monthly" or any other text.
    property string periodType

    objectName: "period-type-badge"
    tint: Theme.palette.fieldBorder
    fillOpacity: 1
    textColor: Theme.palette.secondaryText
    horizontalInset: 10
    verticalInset: 4
    text: texts.periodTypeLabel

    BudgetBadgeText {
        id: texts
        periodType: badge.periodType
    }
}

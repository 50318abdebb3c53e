import QtQuick
import QtQuick.Layouts
import Pelfin

// One category of the spending breakdown: its name, amount and percent, and a bar of the amount
// against the breakdown's total. The percent is the service's; the bar is measured here.
ColumnLayout {
    id: row

    property string label
    property real amount
    property real percentage
    // What the bar is measured against.
    property real total

    objectName: "expense-category-row"
    spacing: 6
    readonly property bool speaksForContent: true
    // What opens the category speaks for the row.
    readonly property string spokenName: SpokenText.list([
            label, Formatting.chosen.currency(amount),
            FigureText.wholeOfPercent(percentage)])

    RowLayout {
        Layout.fillWidth: true

        Text {
            Layout.fillWidth: true
            text: row.label
            textFormat: Text.PlainText
            elide: Text.ElideRight
            font.pixelSize: 11
            font.weight: Font.Medium
            color: Theme.palette.text
        }
        Text {
            text: Formatting.chosen.currency(row.amount)
            textFormat: Text.PlainText
            font.pixelSize: 11
            font.weight: Font.DemiBold
            color: Theme.palette.text
        }
        Text {
            text: "·"
            textFormat: Text.PlainText
            color: Theme.palette.secondaryText
        }
        Text {
            objectName: "expense-category-percent"
            Layout.preferredWidth: 36
            horizontalAlignment: Text.AlignRight
            text: FigureText.wholeOfPercent(row.percentage)
            textFormat: Text.PlainText
            font.pixelSize: 10
            color: Theme.palette.secondaryText
        }
        Symbol {
            name: "chevron.right"
            size: 11
            font.weight: Font.DemiBold
            color: Theme.palette.secondaryText
            opacity: 0.4
        }
    }
    Rectangle {
        id: track

        Layout.fillWidth: true
        implicitHeight: 4
        radius: 2
        color: Theme.palette.fieldBorder

        Rectangle {
            objectName: "expense-category-bar"
            width: InsightRules.barLength(track.width, InsightRules.shareOfTotal(row.amount, row.total))
            height: 4
            radius: 2
            color: Qt.rgba(Theme.palette.brand.r, Theme.palette.brand.g, Theme.palette.brand.b, 0.7)
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Pelfin

// The first card of a shared budget's detail: what everyone spent against the limit this period,
// the bar, what is left or over, the days left, the period and the purchases left out.
RaisedCard {
    id: card

    // SharedBudgetDetailScreen.summary.
    required property var summary

    readonly property color toneColor: summary.tone === "over" ? Theme.palette.danger
                                       : summary.tone === "nearLimit" ? Theme.palette.warning
                                                                      : Theme.palette.brand

    objectName: "shared-budget-summary"
    implicitHeight: column.implicitHeight + 32

    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: card.width - 32
        spacing: 12

        RowLayout {
            spacing: 5
            Layout.fillWidth: true
            Symbol {
                name: card.summary.categorySymbol ?? ""
                size: 11
                color: Theme.palette.secondaryText
            }
            Text {
                objectName: "shared-budget-summary-category"
                text: card.summary.categoryName ?? ""
                textFormat: Text.PlainText
                font.pixelSize: 11
                font.weight: Font.DemiBold
                color: Theme.palette.secondaryText
                elide: Text.ElideRight
                Layout.fillWidth: true
            }
        }
        Text {
            objectName: "shared-budget-summary-spent"
            text: card.summary.spentText ?? ""
            textFormat: Text.PlainText
            font.pixelSize: 26
            font.weight: Font.Bold
            color: Theme.palette.text
        }
        Text {
            text: card.summary.limitLine ?? ""
            textFormat: Text.PlainText
            font.pixelSize: 11
            color: Theme.palette.secondaryText
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        SpendBar {
            objectName: "shared-budget-summary-bar"
            fraction: card.summary.barFraction ?? 0
            color: card.toneColor
            Layout.fillWidth: true
        }
        // The status on its line and the caption beside it, wrapping in the room the status
        // leaves: the pair is as tall as the taller of them, so nothing under it is drawn over.
        Item {
            Layout.fillWidth: true
            implicitHeight: Math.max(status.implicitHeight, caption.implicitHeight)

            Text {
                id: status
                objectName: "shared-budget-summary-status"
                text: card.summary.statusText ?? ""
                textFormat: Text.PlainText
                font.pixelSize: 11
                font.weight: Font.DemiBold
                color: card.toneColor
            }
            Text {
                id: caption
                objectName: "shared-budget-summary-caption"
                x: status.width + 8
                width: parent.width - x
                text: card.summary.caption ?? ""
                textFormat: Text.PlainText
                font.pixelSize: 10
                color: Theme.palette.secondaryText
                horizontalAlignment: Text.AlignRight
                wrapMode: Text.Wrap
            }
        }
        Text {
            text: card.summary.periodLine ?? ""
            textFormat: Text.PlainText
            font.pixelSize: 10
            color: Theme.palette.secondaryText
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
        Text {
            objectName: "shared-budget-summary-unconverted"
            visible: text.length > 0
            text: card.summary.unconvertedNote ?? ""
            textFormat: Text.PlainText
            font.pixelSize: 10
            color: Theme.palette.warning
            wrapMode: Text.Wrap
            Layout.fillWidth: true
        }
    }
}

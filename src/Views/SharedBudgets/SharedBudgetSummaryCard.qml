import QtQuick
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

    Column {
        id: column
        x: 16
        y: 16
        width: card.width - 32
        spacing: 12

        Row {
            width: parent.width
            spacing: 5
            Symbol {
                id: categorySymbol
                anchors.verticalCenter: parent.verticalCenter
                name: card.summary.categorySymbol ?? ""
                size: 11
                color: Theme.palette.secondaryText
            }
            Text {
                objectName: "shared-budget-summary-category"
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - categorySymbol.width - parent.spacing
                text: card.summary.categoryName ?? ""
                textFormat: Text.PlainText
                font.pixelSize: 11
                font.weight: Font.DemiBold
                color: Theme.palette.secondaryText
                elide: Text.ElideRight
            }
        }
        Text {
            objectName: "shared-budget-summary-spent"
            width: parent.width
            text: card.summary.spentText ?? ""
            textFormat: Text.PlainText
            font.pixelSize: 26
            font.weight: Font.Bold
            color: Theme.palette.text
            wrapMode: Text.Wrap
        }
        Text {
            width: parent.width
            text: card.summary.limitLine ?? ""
            textFormat: Text.PlainText
            font.pixelSize: 11
            color: Theme.palette.secondaryText
            wrapMode: Text.Wrap
        }
        SpendBar {
            objectName: "shared-budget-summary-bar"
            width: parent.width
            fraction: card.summary.barFraction ?? 0
            color: card.toneColor
        }
        // The status keeps its whole width; the caption takes what is left beside it and wraps.
        Item {
            width: parent.width
            height: Math.max(status.height, caption.height)
            Text {
                id: status
                objectName: "shared-budget-summary-status"
                anchors.left: parent.left
                anchors.verticalCenter: parent.verticalCenter
                text: card.summary.statusText ?? ""
                textFormat: Text.PlainText
                font.pixelSize: 11
                font.weight: Font.DemiBold
                color: card.toneColor
            }
            Text {
                id: caption
                objectName: "shared-budget-summary-caption"
                anchors.left: status.right
                anchors.leftMargin: 8
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: card.summary.caption ?? ""
                textFormat: Text.PlainText
                font.pixelSize: 10
                color: Theme.palette.secondaryText
                horizontalAlignment: Text.AlignRight
                wrapMode: Text.Wrap
            }
        }
        Text {
            width: parent.width
            text: card.summary.periodLine ?? ""
            textFormat: Text.PlainText
            font.pixelSize: 10
            color: Theme.palette.secondaryText
            wrapMode: Text.Wrap
        }
        Text {
            objectName: "shared-budget-summary-unconverted"
            width: parent.width
            visible: text.length > 0
            text: card.summary.unconvertedNote ?? ""
            textFormat: Text.PlainText
            font.pixelSize: 10
            color: Theme.palette.warning
            wrapMode: Text.Wrap
        }
    }
}

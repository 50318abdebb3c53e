import QtQuick
import QtQuick.Layouts
import Pelfin

// One closed period of a budget's history as a card: its month and status, the spend bar, what
// was spent against the limit and the points it earned. The caller makes the whole card open the
// period; the card lights up under the pointer.
RaisedCard {
    id: row

    // A BudgetPeriod.
    property var period: null

    readonly property bool speaksForContent: true

    objectName: "history-row"
    Accessible.role: Accessible.StaticText
    Accessible.name: SpokenText.list([figures.monthLabel, figures.statusLabel,
                                      spendBar.Accessible.name, figures.spentAgainstLimit,
                                      xpBadge.visible ? xpBadge.Accessible.name : ""])
    cornerRadius: 14
    implicitWidth: column.implicitWidth + 32
    implicitHeight: column.implicitHeight + 32

    BudgetPeriodFigures {
        id: figures
        period: row.period
    }

    ColumnLayout {
        id: column

        x: 16
        y: 16
        width: row.width - 32
        spacing: 10

        RowLayout {
            Layout.fillWidth: true

            Text {
                objectName: "history-month"
                text: figures.monthLabel
                textFormat: Text.PlainText
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: Theme.palette.text
            }
            Item {
                Layout.fillWidth: true
            }
            Capsule {
                objectName: "history-status"
                tint: figures.statusColor
                text: figures.statusLabel
            }
            Symbol {
                name: "chevron.right"
                size: 11
                font.weight: Font.DemiBold
                color: Theme.palette.secondaryText
                opacity: 0.4
            }
        }
        SpendBar {
            id: spendBar

            Layout.fillWidth: true
            fraction: figures.barFraction
            color: figures.statusColor
        }
        RowLayout {
            Layout.fillWidth: true

            Text {
                objectName: "history-amounts"
                text: figures.spentAgainstLimit
                textFormat: Text.PlainText
                font.pixelSize: 10
                color: Theme.palette.secondaryText
            }
            Item {
                Layout.fillWidth: true
            }
            XPBadge {
                id: xpBadge

                visible: figures.xpAwarded >= 1
                xp: figures.xpAwarded
            }
        }
    }
    HoverHighlight {
        cornerRadius: 14
    }
}

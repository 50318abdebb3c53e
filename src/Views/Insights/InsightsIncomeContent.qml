import QtQuick
import QtQuick.Layouts
import Pelfin

// The "Income" card's content: the estimated total net pay, then the one income's next pay,
// cycle and confidence, or a row per income when there are several.
ColumnLayout {
    id: content

    required property InsightsScreen screen
    readonly property bool single: content.screen.incomeCount === 1

    spacing: 16

    UnavailableState {
        objectName: "income-unavailable"
        Layout.fillWidth: true
        visible: content.screen.incomeCount === 0
        message: qsTr("Connect your bank and sync transactions\nto see income insights.")
    }
    ColumnLayout {
        visible: content.screen.incomeCount > 0
        spacing: 4
        // Said with the figure under it.
        Text {
            Accessible.ignored: true
            text: qsTr("Est. Total Net Pay").toUpperCase()
            textFormat: Text.PlainText
            font.pixelSize: 10
            font.weight: Font.Medium
            font.letterSpacing: 0.8
            color: Theme.palette.secondaryText
        }
        Text {
            objectName: "income-total"
            text: Formatting.chosen.currency(content.screen.estimatedNetPay)
            Accessible.name: SpokenText.list([qsTr("Est. Total Net Pay"), text])
            textFormat: Text.PlainText
            font.pixelSize: 28
            font.weight: Font.Black
            font.letterSpacing: -0.8
            color: Theme.palette.text
        }
    }
    Rectangle {
        Layout.fillWidth: true
        visible: content.screen.incomeCount > 0
        implicitHeight: 1
        color: Theme.palette.fieldBorder
    }
    RowLayout {
        objectName: "income-single"
        Layout.fillWidth: true
        visible: content.single
        spacing: 8
        InsightStat {
            visible: content.screen.nextPayDate.length > 0
            label: qsTr("Next Pay")
            figure: content.screen.nextPayDate
        }
        Item {
            Layout.fillWidth: true
        }
        PayCycleBadge {
            visible: content.screen.payCycle.length > 0
            cycle: content.screen.payCycle
        }
        ConfidenceMeter {
            visible: content.screen.confidenceScore !== undefined
            score: content.screen.confidenceScore ?? 0
        }
    }
    Repeater {
        model: content.screen.incomeRows
        delegate: RowLayout {
            id: income
            required property string name
            required property string payCycle
            required property real netPay
            required property bool hasNetPay
            objectName: "income-row"
            Layout.fillWidth: true
            readonly property bool speaksForContent: true
            Accessible.role: Accessible.StaticText
            Accessible.name: SpokenText.list([name, payCycle, amountLabel.visible ? amountLabel.text
                                                                                  : ""])
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 2
                Text {
                    objectName: "income-row-name"
                    Layout.fillWidth: true
                    text: income.name
                    textFormat: Text.PlainText
                    elide: Text.ElideRight
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                    color: Theme.palette.text
                }
                Text {
                    visible: income.payCycle.length > 0
                    text: income.payCycle
                    textFormat: Text.PlainText
                    font.pixelSize: 10
                    color: Theme.palette.secondaryText
                }
            }
            Text {
                id: amountLabel
                objectName: "income-row-amount"
                visible: income.hasNetPay
                text: Formatting.chosen.currency(income.netPay)
                textFormat: Text.PlainText
                font.pixelSize: 12
                font.weight: Font.DemiBold
                color: Theme.palette.brand
            }
        }
    }
}

import QtQuick
import QtQuick.Layouts
import Pelfin

// The "Cash Position" card's content: the balance now and each account's balance.
ColumnLayout {
    id: content

    required property InsightsScreen screen

    spacing: 16

    ColumnLayout {
        spacing: 4
        // Said with the figure under it.
        Text {
            Accessible.ignored: true
            text: qsTr("Balance Now").toUpperCase()
            textFormat: Text.PlainText
            font.pixelSize: 10
            font.weight: Font.Medium
            font.letterSpacing: 0.8
            color: Theme.palette.secondaryText
        }
        Text {
            objectName: "cash-now-total"
            text: Formatting.chosen.currency(content.screen.cashNowTotal)
            Accessible.name: SpokenText.list([qsTr("Balance Now"), text])
            textFormat: Text.PlainText
            font.pixelSize: 31
            font.weight: Font.Black
            font.letterSpacing: -1
            color: content.screen.cashNowTotal < 0 ? Theme.palette.danger : Theme.palette.text
        }
    }
    Rectangle {
        Layout.fillWidth: true
        visible: content.screen.accountRows.count > 0
        implicitHeight: 1
        color: Theme.palette.fieldBorder
    }
    ColumnLayout {
        Layout.fillWidth: true
        visible: content.screen.accountRows.count > 0
        spacing: 8
        Repeater {
            model: content.screen.accountRows
            delegate: RowLayout {
                id: account
                required property string accountName
                required property string institution
                required property real balance
                required property bool hasBalance
                objectName: "account-balance-row"
                Layout.fillWidth: true
                readonly property bool speaksForContent: true
                Accessible.role: Accessible.StaticText
                Accessible.name: SpokenText.list([accountName, institution, balanceLabel.text])
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 1
                    Text {
                        Layout.fillWidth: true
                        text: account.accountName
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 11
                        font.weight: Font.Medium
                        color: Theme.palette.text
                    }
                    Text {
                        Layout.fillWidth: true
                        text: account.institution
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        font.pixelSize: 10
                        color: Theme.palette.secondaryText
                    }
                }
                Text {
                    id: balanceLabel
                    objectName: "account-balance"
                    text: account.hasBalance ? Formatting.chosen.currency(account.balance)
                                             : qsTr("Balance unavailable")
                    textFormat: Text.PlainText
                    font.pixelSize: 11
                    font.weight: account.hasBalance ? Font.DemiBold : Font.Normal
                    color: !account.hasBalance ? Theme.palette.secondaryText
                                               : account.balance < 0 ? Theme.palette.danger
                                                                     : Theme.palette.text
                }
            }
        }
    }
}

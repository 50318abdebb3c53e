pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The saving plan the service worked out for a goal: status, message, the figure rows and,
// where the screen can act on it, the offer to link an account.
RaisedCard {
    id: card

    required property GoalPlanCardModel plan
    // The screen can open the goal's account choice.
    property bool offersLinkAccount: false

    signal linkAccountRequested()

    objectName: "goal-plan"
    cornerRadius: 16
    implicitWidth: 320
    implicitHeight: column.implicitHeight + 32
    // The group is named by its title; its status pill says the status inside it.
    Accessible.role: Accessible.Grouping
    Accessible.name: qsTr("Plan")

    ColumnLayout {
        id: column
        x: 16
        y: 16
        width: card.width - 32
        spacing: 12

        RowLayout {
            Layout.fillWidth: true
            spacing: 8

            Symbol {
                objectName: "goal-plan-symbol"
                name: card.plan.statusSymbol
                size: 16
                color: card.plan.tint
            }
            Text {
                Accessible.ignored: true
                text: qsTr("Plan")
                textFormat: Text.PlainText
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: Theme.palette.text
            }
            Item { Layout.fillWidth: true }
            GoalPlanPill {
                label: card.plan.statusLabel
                tintColor: card.plan.tint
            }
        }
        Text {
            objectName: "goal-plan-message"
            Layout.fillWidth: true
            text: card.plan.message
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            font.pixelSize: 12
            color: Theme.palette.text
        }
        ColumnLayout {
            Layout.fillWidth: true
            visible: rows.count > 0
            spacing: 0

            Repeater {
                id: rows
                model: card.plan.rows
                delegate: ColumnLayout {
                    id: row

                    required property int index
                    required property string label
                    required property string figure

                    objectName: "goal-plan-row"
                    Layout.fillWidth: true
                    spacing: 0
                    readonly property bool speaksForContent: true
                    Accessible.role: Accessible.StaticText
                    Accessible.name: label + ", " + figure

                    Rectangle {
                        visible: row.index > 0
                        Layout.fillWidth: true
                        implicitHeight: 1
                        color: Theme.palette.fieldBorder
                    }
                    RowLayout {
                        Layout.fillWidth: true
                        Layout.topMargin: 8
                        Layout.bottomMargin: 8

                        Text {
                            text: row.label
                            textFormat: Text.PlainText
                            font.pixelSize: 11
                            color: Theme.palette.secondaryText
                        }
                        Item { Layout.fillWidth: true }
                        Text {
                            text: row.figure
                            textFormat: Text.PlainText
                            font.pixelSize: 11
                            font.weight: Font.DemiBold
                            color: Theme.palette.text
                        }
                    }
                }
            }
        }
        AbstractButton {
            id: linkAccount
            objectName: "goal-plan-link-account"
            visible: card.offersLinkAccount && card.plan.needsAccount
            padding: 0
            text: qsTr("Link account")
            readonly property bool speaksForContent: true
            Accessible.name: text
            onClicked: card.linkAccountRequested()
            contentItem: Row {
                spacing: 4
                opacity: linkAccount.pressed ? 0.6 : 1

                Symbol {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "link"
                    size: 12
                    color: Theme.palette.blue
                }
                Text {
                    anchors.verticalCenter: parent.verticalCenter
                    text: linkAccount.text
                    textFormat: Text.PlainText
                    font.pixelSize: 12
                    font.weight: Font.DemiBold
                    color: Theme.palette.blue
                }
            }
        }
    }
}

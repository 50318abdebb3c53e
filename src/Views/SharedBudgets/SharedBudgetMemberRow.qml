import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// One member in a shared budget's people card: the name with its tags, the share of the limit
// (or the note for someone who left), what they spent, and for the owner looking at another
// active member a menu to hand the budget over or remove them. The row sends nothing itself.
Item {
    id: row

    required property string memberId
    required property string displayName
    required property bool isCurrentUser
    required property bool isOwner
    required property bool isActive
    required property string shareLine
    required property string contributionText
    required property string spentShareText
    required property bool showsActions
    required property bool offersRemove

    signal makeOwnerChosen()
    signal removeChosen()

    objectName: "shared-budget-member-" + memberId
    implicitHeight: content.implicitHeight + 24
    Accessible.role: Accessible.Grouping
    Accessible.name: displayName

    // Made the first time it opens and kept: a menu with its entries made with every member's
    // row cost more than the row, most of whom have no actions to offer.
    Loader {
        id: actions
        active: false
        // This file's ids, which the tools cannot resolve here: Qt 6.4's Loader refuses bound
        // components, so the file cannot declare ComponentBehavior: Bound.
        // qmllint disable unqualified
        sourceComponent: AppMenu {
            AppMenuEntry {
                objectName: "shared-budget-member-make-owner"
                text: qsTr("Make owner")
                symbol: "crown"
                onTriggered: row.makeOwnerChosen()
            }
            AppMenuEntry {
                objectName: "shared-budget-member-remove"
                visible: row.offersRemove
                height: visible ? implicitHeight : 0
                text: qsTr("Remove", "take out, not delete")
                symbol: "person.badge.minus"
                isDestructive: true
                onTriggered: row.removeChosen()
            }
        }
        // qmllint enable unqualified
    }

    RowLayout {
        id: content
        x: 16
        y: 12
        width: row.width - 32
        spacing: 12

        // The member takes what the figures leave: the figures are never cut, the name gives
        // way first and the share line wraps.
        ColumnLayout {
            spacing: 3
            Layout.alignment: Qt.AlignTop
            Layout.fillWidth: true
            Layout.preferredWidth: 0

            RowLayout {
                Layout.fillWidth: true
                Layout.preferredWidth: 0
                spacing: 6
                Text {
                    text: row.displayName
                    textFormat: Text.PlainText
                    font.pixelSize: 13
                    font.weight: row.isCurrentUser ? Font.DemiBold : Font.Normal
                    color: Theme.palette.text
                    elide: Text.ElideRight
                    // Its own width, less only when the row has too little.
                    Layout.minimumWidth: 0
                }
                SharedBudgetMemberTag {
                    visible: row.isCurrentUser
                    text: qsTr("You")
                }
                SharedBudgetMemberTag {
                    visible: row.isOwner
                    text: qsTr("Owner")
                }
            }
            Text {
                objectName: "shared-budget-member-share"
                text: row.shareLine
                textFormat: Text.PlainText
                font.pixelSize: 10
                color: Theme.palette.secondaryText
                wrapMode: Text.Wrap
                Layout.fillWidth: true
                // Sized by the column, never by its own unwrapped line.
                Layout.preferredWidth: 0
            }
        }
        ColumnLayout {
            spacing: 3
            Layout.alignment: Qt.AlignTop
            Text {
                text: row.contributionText
                textFormat: Text.PlainText
                font.pixelSize: 13
                font.weight: Font.DemiBold
                color: Theme.palette.text
                Layout.alignment: Qt.AlignRight
            }
            Text {
                text: row.spentShareText
                textFormat: Text.PlainText
                font.pixelSize: 10
                color: Theme.palette.secondaryText
                Layout.alignment: Qt.AlignRight
            }
        }
        AbstractButton {
            id: menuButton
            objectName: "shared-budget-member-actions"
            visible: row.showsActions
            implicitWidth: 44
            implicitHeight: 44
            Layout.alignment: Qt.AlignTop
            Accessible.name: qsTr("Actions for %1").arg(row.displayName)
            contentItem: Symbol {
                name: "ellipsis.circle"
                size: 17
                color: Theme.palette.secondaryText
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
            }
            background: null
            onClicked: {
                actions.active = true
                const menu = actions.item as AppMenu
                menu.popup(menuButton, 0, menuButton.height)
            }
        }
    }
}

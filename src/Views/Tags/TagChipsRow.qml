pragma ComponentBehavior: Bound

import QtQuick
import Pelfin

// The user's tags as a row of chips, the filtered tag's chip marked; a tap on any chip is handed
// to the owner, which turns the filter on that tag or, for the marked chip, off. The chips are
// one Tab stop whose arrows move the filter along them, so every chip is made, scrolled into
// view or not, for the arrows to reach each one.
Flickable {
    id: chips

    // Rows with the roles id, name and isSelected.
    property var tags: null

    signal tagSelected(string id)

    objectName: "tag-chips"
    implicitHeight: 32
    contentWidth: row.implicitWidth
    contentHeight: height
    flickableDirection: Flickable.HorizontalFlick
    clip: true
    boundsBehavior: Flickable.StopAtBounds

    Row {
        id: row
        height: chips.height
        spacing: 8

        Repeater {
            model: chips.tags

            ChipButton {
                id: chip

                required property string id
                required property string name
                required property bool isSelected

                objectName: "tag-chip-" + chip.id
                anchors.verticalCenter: parent?.verticalCenter
                readonly property bool speaksForContent: true
                Accessible.name: qsTr("Tag %1").arg(chip.name)
                Accessible.description: chip.isSelected ? qsTr("Shows all transactions again")
                                                        : qsTr("Shows only transactions with this tag")
                text: chip.name
                symbol: "tag.fill"
                isChosen: chip.isSelected
                font.pixelSize: 11
                onClicked: chips.tagSelected(chip.id)
            }
        }
    }
}

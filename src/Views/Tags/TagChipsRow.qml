pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import Pelfin

// The user's tags as a row of chips, the filtered tag's chip marked; a tap on any chip is handed
// to the owner, which turns the filter on that tag or, for the marked chip, off. Every chip is
// made, scrolled into view or not, so that Tab and Backtab reach each one in turn.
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

            Button {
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
                Accessible.selected: chip.isSelected
                onClicked: chips.tagSelected(chip.id)
                background: Rectangle {
                    radius: height / 2
                    color: chip.isSelected ? Qt.rgba(Theme.palette.text.r, Theme.palette.text.g,
                                                     Theme.palette.text.b, 0.22)
                                           : chip.hovered ? Theme.palette.fieldFill : "transparent"
                    border.color: Theme.palette.fieldBorder

                    // Inside the chip: the row clips at its edges.
                    FocusRing {
                        shown: chip.visualFocus
                        cornerRadius: parent.radius
                        outset: 0
                    }
                }
                contentItem: Row {
                    spacing: 4
                    Symbol {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "tag.fill"
                        size: 11
                        color: Theme.palette.text
                    }
                    Text {
                        anchors.verticalCenter: parent.verticalCenter
                        text: chip.name
                        textFormat: Text.PlainText
                        maximumLineCount: 1
                        font.pixelSize: 11
                        font.weight: Font.DemiBold
                        color: Theme.palette.text
                    }
                }
            }
        }
    }
}

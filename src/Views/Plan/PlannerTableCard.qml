pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import Pelfin

// One table card of the planner: heading, column titles on a tinted band, the lines and the
// total line. The lines and totals come formatted from the screen object.
ColumnLayout {
    id: card

    property string title
    property color accent
    property KeyedListModel rows: null
    property plannerTotals totals
    // Said in place of the lines when there is none; nothing when empty.
    property string emptyText
    // Placed under the lines, inside the card.
    default property alias footer: footerArea.data

    // A line with a destination was opened: its PlannerDest.
    signal lineOpened(var destination)

    spacing: 0

    PlannerSectionHeading {
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        Layout.bottomMargin: 8
        title: card.title
        accent: card.accent
    }
    RaisedCard {
        Layout.fillWidth: true
        Layout.leftMargin: 24
        Layout.rightMargin: 24
        implicitHeight: table.implicitHeight

        ColumnLayout {
            id: table
            width: parent.width
            spacing: 0

            Rectangle {
                Layout.fillWidth: true
                implicitHeight: titles.implicitHeight + 16
                color: Qt.alpha(card.accent, 0.05)

                PlannerFigureRow {
                    id: titles
                    anchors.fill: parent
                    anchors.leftMargin: 16
                    anchors.rightMargin: 16
                    projected: qsTr("Proj.")
                    actual: qsTr("Actual")
                    excess: qsTr("Excess")
                    projectedWeight: Font.DemiBold
                    actualWeight: Font.DemiBold
                    actualColor: Theme.palette.secondaryText

                    Text {
                        text: qsTr("Name")
                        textFormat: Text.PlainText
                        font.pixelSize: 10
                        font.weight: Font.DemiBold
                        color: Theme.palette.secondaryText
                    }
                }
            }
            PlannerDivider {}
            // The lines come and go with the period; they stand in a positioner, since a layout
            // keeps a line it lost until its next polish and may still place it after it has
            // gone.
            Column {
                id: lines
                Layout.fillWidth: true

                Repeater {
                    model: card.rows

                    PlannerLine {
                        width: lines.width
                        onOpened: destination => card.lineOpened(destination)
                    }
                }
            }
            Text {
                objectName: "planner-table-empty"
                Layout.fillWidth: true
                Layout.margins: 16
                visible: card.emptyText.length > 0 && card.rows !== null && card.rows.count === 0
                text: card.emptyText
                textFormat: Text.PlainText
                wrapMode: Text.Wrap
                font.pixelSize: 11
                color: Theme.palette.secondaryText
            }
            PlannerDivider {}
            PlannerFigureRow {
                objectName: "planner-total"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.topMargin: 10
                Layout.bottomMargin: totalNote.visible ? 2 : 10
                pixelSize: 11
                projectedWeight: Font.DemiBold
                actualWeight: Font.DemiBold
                projectedColor: Theme.palette.text
                projected: card.totals.projected
                actual: card.totals.actual
                excess: card.totals.excess
                excessTone: card.totals.excessTone
                readonly property bool speaksForContent: true
                Accessible.role: Accessible.Row
                Accessible.name: card.totals.spoken

                Text {
                    text: qsTr("Total")
                    textFormat: Text.PlainText
                    font.pixelSize: 11
                    font.weight: Font.DemiBold
                    color: Theme.palette.text
                }
            }
            // What the total counts, where it is not the sum of the lines above it: across the
            // card's width, which the name column's share of it would cut.
            Text {
                id: totalNote
                objectName: "planner-total-note"
                Layout.fillWidth: true
                Layout.leftMargin: 16
                Layout.rightMargin: 16
                Layout.bottomMargin: 10
                visible: card.totals.note.length > 0
                text: card.totals.note
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                font.pixelSize: 10
                color: Theme.palette.secondaryText
                // Said with the total's figures.
                Accessible.ignored: true
            }
            ColumnLayout {
                id: footerArea
                Layout.fillWidth: true
                spacing: 0
            }
        }
    }
}

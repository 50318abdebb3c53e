import QtQuick
import QtQuick.Layouts
import Pelfin

// One line of a planner table: its symbol, name and optional detail, then the three figures;
// read out as one element. A divider follows unless the line shares the last line's identity.
// A line with a chevron opens its destination from anywhere on it.
Item {
    id: line

    required property string icon
    required property color iconColor
    required property string label
    required property string detail
    required property string projected
    required property string actual
    required property string excess
    required property int excessTone
    required property bool showChevron
    required property bool showsDivider
    required property string accessibleText
    // The PlannerDest it opens; nothing for income.
    required property var destination

    signal opened(var destination)

    objectName: "planner-line"
    implicitWidth: rows.implicitWidth
    implicitHeight: rows.implicitHeight
    readonly property bool speaksForContent: true
    // A line that opens nothing is read as a row; one that opens is the button over it.
    Accessible.role: Accessible.Row
    Accessible.name: line.showChevron ? "" : accessibleText
    Accessible.ignored: line.showChevron

    TapArea {
        visible: line.showChevron
        name: line.accessibleText
        onActivated: line.opened(line.destination)
    }
    HoverHandler {
        id: pointer
        cursorShape: line.showChevron ? Qt.PointingHandCursor : Qt.ArrowCursor
    }

    ColumnLayout {
        id: rows
        width: parent.width
        spacing: 0

        PlannerFigureRow {
            Layout.fillWidth: true
            Layout.leftMargin: 16
            Layout.rightMargin: 16
            Layout.topMargin: 11
            Layout.bottomMargin: detailLabel.visible ? 2 : 11
            projected: line.projected
            actual: line.actual
            excess: line.excess
            excessTone: line.excessTone

            // No spacing of the row's own: the room left before the chevron takes none, and
            // the name keeps it.
            RowLayout {
                width: parent.width
                spacing: 0

                Symbol {
                    Layout.preferredWidth: 22
                    horizontalAlignment: Text.AlignHCenter
                    name: line.icon
                    size: 13
                    color: line.iconColor
                }
                // Its own width up to 180, less when the figures leave less, so that the chevron
                // after it never stands over the figures.
                ColumnLayout {
                    Layout.leftMargin: 10
                    Layout.minimumWidth: 0
                    Layout.maximumWidth: 180
                    spacing: 0

                    Text {
                        id: nameLabel
                        objectName: "planner-line-label"
                        Layout.fillWidth: true
                        text: line.label
                        textFormat: Text.PlainText
                        // The figures leave the name little room in two columns: a long one
                        // takes more lines ("Deporte y / cuidado / personal") rather than losing
                        // its last words.
                        wrapMode: Text.Wrap
                        maximumLineCount: 3
                        elide: Text.ElideRight
                        font.pixelSize: 11
                        color: Theme.palette.text

                        // A name longer than three lines is cut short; the pointer resting on the
                        // line shows it whole, as the line's label says it whole.
                        HelpTip {
                            objectName: "planner-line-label-help"
                            text: line.label
                            visible: pointer.hovered && nameLabel.truncated
                            y: nameLabel.height + 4
                        }
                    }
                }
                // The room the name leaves stands before the chevron, not between the symbol and
                // the name.
                Item {
                    Layout.fillWidth: true
                }
                Symbol {
                    Layout.leftMargin: 6
                    visible: line.showChevron
                    name: "chevron.right"
                    size: 10
                    font.weight: Font.DemiBold
                    color: Theme.palette.secondaryText
                    opacity: 0.5
                }
            }
        }
        // Under the name and the figures, from the name's start to the card's edge: the name's
        // column, which the figures narrow, would cut it.
        Text {
            id: detailLabel
            objectName: "planner-line-detail"
            Layout.fillWidth: true
            Layout.leftMargin: 16 + 22 + 10
            Layout.rightMargin: 16
            Layout.bottomMargin: 11
            visible: line.detail.length > 0
            text: line.detail
            textFormat: Text.PlainText
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            font.pixelSize: 10
            color: Theme.palette.secondaryText
        }
        PlannerDivider {
            visible: line.showsDivider
            inset: 16
        }
    }
}

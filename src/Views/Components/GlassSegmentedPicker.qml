pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls
import QtQuick.Layouts
import Pelfin

// The segmented switch: one segment per row of `options`, in their order, all as wide as the
// widest. The owner of the choice decides: a click asks it with `chosen`, and a segment shows as
// selected once the owner has set `selection`. Titles are shown as given. It is one stop for Tab,
// on the selected segment, and Left and Right choose the segment beside it, as a tab bar does, so
// that the segment a reader is on is always the chosen one.
Item {
    id: picker

    property var selection
    // A list model whose rows have the roles "key" (what `chosen` gives and `selection` holds)
    // and "title" (the segment's text).
    property var options: null
    // The picker's title, announced but not shown.
    property string label
    // The picker's identifier; its segments are then "<identifier>-<key>". Empty sets none.
    property string identifier

    // The selected segment's title as it shows, for the pane it stands over; empty while none
    // is selected. Kept by hand, when a segment comes, goes or changes: a binding over the
    // segments could run while the repeater is still making one, and find itself changed there.
    property string selectionTitle: ""

    function noteSelectionTitle() {
        let title = ""
        for (let index = 0; index < madeSegments; ++index) {
            const segment = segmentItems.itemAt(index) as TabButton
            if (segment?.checked) {
                title = segment.text
                break
            }
        }
        selectionTitle = title
    }

    signal chosen(var option)

    // The widest segment's own width, which every segment takes.
    property real widestSegment: 0
    // The segments standing, counted as the repeater makes and takes them down: its count can
    // change before its items do, and a binding that found no item would never look again.
    property int madeSegments: 0

    function measureSegments() {
        let widest = 0
        for (let index = 0; index < segmentItems.count; ++index)
            widest = Math.max(widest, segmentItems.itemAt(index)?.implicitWidth ?? 0)
        widestSegment = Math.ceil(widest)
    }

    // Chooses the segment `by` places from the one at `from`, where there is one, and gives it
    // the keyboard.
    function step(from: int, by: int) {
        const next = segmentItems.itemAt(from + by)
        if (!next)
            return
        // One of this file's segments, whose type the tools do not see through the repeater.
        picker.chosen(next.key) // qmllint disable type
        next.forceActiveFocus(Qt.TabFocusReason)
    }

    objectName: identifier
    implicitWidth: segmentItems.count * widestSegment
                   + Math.max(0, segmentItems.count - 1) * segments.spacing + 4
    implicitHeight: 28
    Accessible.role: Accessible.PageTabList
    Accessible.name: label

    Rectangle {
        anchors.fill: parent
        radius: 7
        antialiasing: true
        color: Theme.palette.fieldFill
    }
    RowLayout {
        id: segments

        anchors.fill: parent
        anchors.margins: 2
        spacing: 2

        Repeater {
            id: segmentItems

            model: picker.options
            onItemAdded: {
                ++picker.madeSegments
                picker.measureSegments()
                picker.noteSelectionTitle()
            }
            onItemRemoved: {
                --picker.madeSegments
                picker.measureSegments()
                picker.noteSelectionTitle()
            }

            Segment {}
        }
    }

    // The style's tab, for the role a screen reader announces; it does not check itself, as the
    // owner's choice decides which segment shows as chosen.
    component Segment: TabButton {
        id: segment

        required property int index
        required property var key
        required property string title
        readonly property bool isSelected: key === picker.selection

        objectName: picker.identifier.length > 0 ? picker.identifier + "-" + key : ""
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: picker.widestSegment
        leftPadding: 12
        rightPadding: 12
        text: segment.title
        checkable: false
        checked: isSelected
        onTextChanged: picker.noteSelectionTitle()
        onCheckedChanged: picker.noteSelectionTitle()
        font.pixelSize: 12
        font.weight: isSelected ? Font.DemiBold : Font.Normal
        // The selected segment is the stop, or the first while none is; the one with the
        // keyboard stays one until the keyboard leaves it.
        focusPolicy: isSelected || activeFocus
                     || (index === 0 && picker.selectionTitle.length === 0)
                     ? Qt.TabFocus : Qt.NoFocus
        Accessible.name: text
        Accessible.selected: isSelected
        Keys.onLeftPressed: picker.step(index, picker.LayoutMirroring.enabled ? 1 : -1)
        Keys.onRightPressed: picker.step(index, picker.LayoutMirroring.enabled ? -1 : 1)

        background: Rectangle {
            radius: 5
            antialiasing: true
            color: segment.isSelected ? Theme.palette.fieldBorder : "transparent"

            FocusRing {
                shown: segment.visualFocus
                cornerRadius: parent.radius
                outset: 1
            }
        }
        contentItem: Text {
            text: segment.text
            textFormat: Text.PlainText
            font: segment.font
            color: Theme.palette.text
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
        }
        onClicked: picker.chosen(segment.key)
        onImplicitWidthChanged: picker.measureSegments()
    }
}

import QtQuick
import Pelfin

// Cards stacked in one column, or with several card columns arranged as a masonry in which each
// takes the shortest column, in their declaration order. Tab and assistive technologies meet
// them as a reader does: the leading column top to bottom, then the next.
MasonryLayout {
    // Between two cards of one column when there are several.
    property real columnRowSpacing: 16
    // Between the cards in one column: the spacing of the stack the grid stands in.
    property real stackSpacing: 0

    columns: Math.max(1, WindowLayout.cardColumns)
    rowSpacing: columns >= 2 ? columnRowSpacing : stackSpacing
    overlap: 24
}

import QtQuick

// A column of rows on a page that scrolls as a whole, of which only the rows in sight of the
// page's scroller are made: a budget's period lists up to five hundred transactions, and a column
// of them all took a pass of some two hundred milliseconds to make and tens of megabytes to hold.
// The column is as tall as its rows would be (the rows not made counted at the height of those
// made, as a list view counts them), and a view of the rows follows the part of it in sight.
//
// A row's content may be laid out after the row is made, and until then its height is its
// padding alone: taken as it stands, every row would seem to fit in sight and the first pass
// would make them all. A delegate is therefore at least rowHeightBeforeLayout tall, below the
// height of any row laid out.
//
// The view grows into the part in sight a few rows a frame: its list makes every row that comes
// into sight in the polish of the next frame, and a page opening over its rows (a period's
// transactions as they come) had a screenful of rows made in one frame, over its budget.
//
// The list guesses where the rows it has not made lie from those it has, and moves that guess (its
// origin, its content's end) whenever it makes rows taller or shorter than it guessed. The view is
// therefore moved with the sight, by as much as the sight moved, never to where the guess puts a
// place in the column: chasing the guess made other rows, which moved the guess again, and a page
// scrolled to the column's end never left the polish of a resize, making rows it could not free.
// Only while the first row is made is the place exact, and the view is put at it. The column ends
// where the list, as drawn, ends: never above the rows drawn in it.
Item {
    id: column

    // The page's scroller, which this column lies in.
    required property Flickable scroller
    property alias model: rows.model
    property alias delegate: rows.delegate
    property alias spacing: rows.spacing
    readonly property alias count: rows.count
    readonly property real rowHeightBeforeLayout: 40
    // How far past the part in sight the view reaches: the keyboard's next stop is a row made
    // before it comes into sight, and the page scrolls to it as it is tabbed to.
    readonly property real beyondSight: 2 * rowHeightBeforeLayout
    // How much taller the view may grow in a frame: some three rows.
    readonly property real growthPerFrame: 3 * rowHeightBeforeLayout
    // How tall the view may be until the next frame; it is followed many times a pass.
    property real reach: growthPerFrame

    implicitHeight: 0

    // Where the column stands in the scroller's content; the page's layout moves it as the items
    // above it grow or shrink, which changes the content's height.
    function topInContent(): real {
        return column.mapToItem(column.scroller.contentItem, 0, 0).y
    }

    // Puts the view over the part of the column in sight, its content moved with it.
    function follow() {
        const top = column.topInContent()
        const inSightTop = Math.max(0, Math.min(column.height, column.scroller.contentY - top
                                                - column.beyondSight))
        const inSightBottom = Math.max(inSightTop, Math.min(column.height, column.scroller.contentY
                                                             + column.scroller.height - top
                                                             + column.beyondSight))
        const inSight = inSightBottom - inSightTop
        const moved = inSightTop - rows.y
        rows.y = inSightTop
        rows.height = Math.min(inSight, column.reach)
        const wanted = rows.itemAtIndex(0) ? rows.originY + inSightTop : rows.contentY + moved
        // Within the list's ends, as the list would bring it back there and move its rows.
        rows.contentY = Math.max(rows.originY, Math.min(wanted, rows.originY + rows.contentHeight
                                                        - rows.height))
        growing.running = rows.height < inSight
        column.measure()
    }

    // Ends the column where the list's end stands in it, as the rows are drawn. Set, not bound:
    // the follow that the column's height moves sets what the end is read from.
    function measure() {
        column.implicitHeight = Math.max(0, rows.y + rows.originY + rows.contentHeight
                                         - rows.contentY)
    }

    onHeightChanged: follow()
    onWidthChanged: follow()
    Component.onCompleted: follow()

    Connections {
        target: column.scroller
        function onContentYChanged() { column.follow() }
        function onHeightChanged() { column.follow() }
        function onContentHeightChanged() { column.follow() }
    }

    // Once a frame while the view is shorter than the part in sight.
    Timer {
        id: growing
        interval: 16
        repeat: true
        onTriggered: {
            column.reach = Math.min(column.reach, rows.height) + column.growthPerFrame
            column.follow()
        }
    }

    ListView {
        id: rows

        width: column.width
        interactive: false
        // The keyboard scrolls the page, which moves this view with it (KeyboardFocus).
        readonly property bool followsItsPage: true
        // Only the rows in sight (and a row or so either side: see follow()): a row scrolled into
        // sight is made as it comes.
        cacheBuffer: 0
        // No row is current: the current row of a list takes the keyboard.
        currentIndex: -1
        onModelChanged: currentIndex = -1
        // A new list puts its first row at the top again.
        onCountChanged: column.follow()
        onOriginYChanged: column.measure()
        onContentHeightChanged: column.measure()
    }
}

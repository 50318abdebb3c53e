import QtQuick
import Pelfin

// A screen's content laid out by how it uses the width (`columns`): in the main window it is
// inset so that it stays centred and capped beside the sidebar, the inspector and a list; in a
// side panel or a sheet it is one capped column, centred. Everything inside reads the chosen
// count as WindowLayout.cardColumns.
Item {
    id: column

    property int columns: ScreenColumns.Readable
    // A fixed-width form: one column of this width, counted against the whole window. 0: none.
    property real formWidth: 0
    default property alias content: holder.data
    readonly property alias metrics: metrics

    CentredColumnMetrics {
        id: metrics
        columns: column.columns
        formWidth: column.formWidth
        isSidePanel: column.WindowLayout.isSidePanel
        sheetDepth: column.WindowLayout.sheetDepth
        listBesideDetail: column.WindowLayout.listBesideDetail
        outerInset: column.WindowLayout.columnInset
    }

    Item {
        id: holder
        objectName: "screen-column"
        x: metrics.centresWithoutInset ? (column.width - width) / 2 : metrics.inset
        width: metrics.centresWithoutInset ? Math.min(column.width, metrics.maximumWidth)
                                           : Math.max(0, column.width - 2 * metrics.inset)
        height: column.height
        WindowLayout.cardColumns: metrics.columnCount
        WindowLayout.columnInset: column.WindowLayout.columnInset
                                  + (metrics.centresWithoutInset ? 0 : metrics.inset)
    }

    // A form stands outside the main window's split view, so it measures its window itself.
    Loader {
        active: column.formWidth > 0 && !metrics.centresWithoutInset
        sourceComponent: WindowWidthObserver {}
    }
}

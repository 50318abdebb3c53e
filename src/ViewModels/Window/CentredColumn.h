// How a screen of the main window turns its wish for the width (a readable column, card
// columns, one or two columns, the full width) into a layout: how many card columns fit beside
// the sidebar, the inspector and a list, how wide the content may grow, and the side inset that
// centres it. Pure functions of sizes; the views bind to their results.
#pragma once

#include <QObject>

#include <optional>

class CentredColumn
{
    Q_GADGET

public:
    // Capitalised because QML reaches enumerators only by names that start with a capital.
    enum class ScreenColumns {
        Readable, // one column of at most the readable width
        Cards, // one to three card columns
        Split, // one or two columns
        Fill, // one column as wide as the space
    };
    Q_ENUM(ScreenColumns)

    static constexpr double sidebarWidth = 210;
    static constexpr double inspectorWidth = 360;
    static constexpr double widthPerCardColumn = 400;
    static constexpr double cardColumnWidth = 560;
    static constexpr double cardColumnOverlap = 24;
    static constexpr double readableWidth = 760;

    // Everything the layout depends on, as the window and the enclosing containers report it.
    struct Context
    {
        ScreenColumns columns = ScreenColumns::Readable;
        // Set for a fixed-width form, which counts the whole window and one column.
        std::optional<double> formWidth;
        double windowWidth = 1200;
        bool isMeasured = false;
        bool sidebarCollapsed = false;
        bool inspectorOpen = false;
        bool isSidePanel = false;
        int sheetDepth = 0;
        double listBesideDetail = 0;
        // The side inset enclosing columns have already applied.
        double outerInset = 0;
    };

    struct Layout
    {
        int columnCount = 1;
        // None: as wide as offered.
        std::optional<double> maximumWidth;
        // On each side; 0 outside the main window's own columns.
        double inset = 0;
        // Whether the content centres itself in a side panel or a sheet instead of being inset.
        bool centresWithoutInset = false;

        friend bool operator==(const Layout &, const Layout &) = default;
    };

    static int columnCount(const Context &context);
    static double availableWidth(const Context &context);
    static Layout layout(const Context &context);
    // The widest the content of `columnCount` card columns grows: neighbouring columns overlap.
    static double maximumCardWidth(int columnCount);
};

// The column sets of the tile grids: how many tiles stand in a row of a given width and how
// wide each is. Adaptive columns fit as many tiles of the minimum width as the row allows;
// flexible columns are a fixed number that share the row.
#pragma once

class TileColumns
{
public:
    // Tile grids of the plan and shared-budget screens.
    static const TileColumns &adaptive();
    // The tile layout of the master-detail pane and the suggestion tiles.
    static const TileColumns &two();

    double spacing() const { return m_spacing; }
    // At least 1.
    int count(double rowWidth) const;
    // Never below the columns' minimum width.
    double tileWidth(double rowWidth) const;

private:
    constexpr TileColumns(double minimumWidth, double spacing, int fixedCount)
        : m_minimumWidth(minimumWidth)
        , m_spacing(spacing)
        , m_fixedCount(fixedCount)
    { }

    double m_minimumWidth;
    double m_spacing;
    // 0 for adaptive columns.
    int m_fixedCount;
};

/*
 * Works out how many tiles stand in a row and how wide each becomes.
 */
#include "ViewModels/Window/TileColumns.h"

#include <algorithm>
#include <cmath>

const TileColumns &TileColumns::adaptive()
{
    static constexpr TileColumns columns(128, 12, 0);
    return columns;
}

const TileColumns &TileColumns::two()
{
    static constexpr TileColumns columns(10, 10, 2);
    return columns;
}

int TileColumns::count(double rowWidth) const
{
    if (m_fixedCount > 0)
        return m_fixedCount;
    // A row of n tiles has only n - 1 gaps, hence the added spacing: a row of 400 gives 412 / 140
    // = 2.94, so 2 columns of 194.
    const double fitting = std::floor((rowWidth + m_spacing) / (m_minimumWidth + m_spacing));
    return fitting >= 1 ? static_cast<int>(fitting) : 1;
}

double TileColumns::tileWidth(double rowWidth) const
{
    const int columns = count(rowWidth);
    return std::max(m_minimumWidth, (rowWidth - (columns - 1) * m_spacing) / columns);
}

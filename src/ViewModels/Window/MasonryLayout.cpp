/*
 * Places cards in a single greedy pass, each in the column that is shortest so far. Heights are
 * asked for at the common column width, and the running column heights decide both a card's
 * position and the total height. The reading order is gathered per column along the way and joined
 * at the end.
 */
#include "ViewModels/Window/MasonryLayout.h"

#include "ViewModels/Window/CentredColumn.h"

#include <algorithm>
#include <cmath>

MasonryLayout::MasonryLayout(int columns, double rowSpacing, double overlap)
    : m_columns(std::max(1, columns))
    , m_rowSpacing(rowSpacing)
    , m_overlap(overlap)
{ }

double MasonryLayout::fixedWidth(int columns)
{
    return CentredColumn::maximumCardWidth(columns);
}

double MasonryLayout::width(std::optional<double> proposedWidth) const
{
    if (proposedWidth && std::isfinite(*proposedWidth))
        return *proposedWidth;
    return fixedWidth(m_columns);
}

MasonryLayout::Arrangement MasonryLayout::arrange(qsizetype cardCount, double width,
                                                  const CardHeight &heightOf) const
{
    Arrangement result;
    if (cardCount == 0)
        return result;
    // The overlaps are added back before dividing, so that the columns together span the width:
    // 620 over 2 columns with an overlap of 20 gives 320 each, the second starting at 300.
    const double columnWidth = (width + (m_columns - 1) * m_overlap) / m_columns;
    const double step = columnWidth - m_overlap;
    QList<double> columnHeights(m_columns, 0.0);
    // Each column's cards in card order, which is top to bottom; the last holds the empty ones.
    QList<QList<qsizetype>> columnCards(m_columns + 1);
    result.frames.reserve(cardCount);
    for (qsizetype card = 0; card < cardCount; ++card) {
        const double height = heightOf(card, columnWidth);
        // Negated so that a NaN height counts as empty too; such a card takes up no column height
        // or spacing.
        if (!(height > 0)) {
            result.frames.append(QRectF());
            columnCards.last().append(card);
            continue;
        }
        // The first of the shortest columns.
        const auto shortest = std::min_element(columnHeights.begin(), columnHeights.end());
        const auto column = static_cast<double>(shortest - columnHeights.begin());
        // Spacing goes only between cards, so a column's first card starts at 0.
        const double y = *shortest == 0 ? 0 : *shortest + m_rowSpacing;
        result.frames.append(QRectF(column * step, y, columnWidth, height));
        columnCards[shortest - columnHeights.begin()].append(card);
        *shortest = y + height;
    }
    result.readingOrder.reserve(cardCount);
    for (const QList<qsizetype> &cards : std::as_const(columnCards))
        result.readingOrder.append(cards);
    result.height = *std::max_element(columnHeights.cbegin(), columnHeights.cend());
    return result;
}

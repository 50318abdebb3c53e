// Where a flow puts its items: left to right, wrapping onto a new line before an item that would
// cross the maximum width, like words in a paragraph. Lines are aligned to the left and the top;
// an item shares the top edge of its line, which is as tall as its tallest item.
#pragma once

#include <QList>
#include <QPointF>
#include <QSizeF>

#include <optional>

struct FlowArrangement
{
    // The top-left corner of each item, in the order of the sizes arranged.
    QList<QPointF> positions;
    // The right edge of the widest line and the bottom of the last; (0, 0) without items.
    QSizeF size;

    // Arranges items of `sizes` with `spacing` between neighbours and between lines. Without a
    // `maxWidth` every item goes on one line. The first item of a line never wraps, so an item
    // wider than `maxWidth` sits alone on its line and sticks out.
    static FlowArrangement arrange(const QList<QSizeF> &sizes, std::optional<qreal> maxWidth,
                                   qreal spacing);
};

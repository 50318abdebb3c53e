/*
 * Places the items in one pass, with a running corner for the next item and the height of the
 * current line.
 */
#include "Views/Components/FlowArrangement.h"

#include <algorithm>

FlowArrangement FlowArrangement::arrange(const QList<QSizeF> &sizes, std::optional<qreal> maxWidth,
                                         qreal spacing)
{
    FlowArrangement result;
    result.positions.reserve(sizes.size());
    qreal x = 0;
    qreal y = 0;
    qreal lineHeight = 0;
    qreal widest = 0;
    // For three widths of 40, spacing 10 and a maximum of 90, the second item ends at exactly 90
    // and stays; the third would end at 140 and wraps.
    for (const QSizeF &size : sizes) {
        // An item that exactly fills the rest of the line still fits on it.
        if (x > 0 && maxWidth && x + size.width() > *maxWidth) {
            y += lineHeight + spacing;
            lineHeight = 0;
            x = 0;
        }
        result.positions.append(QPointF(x, y));
        lineHeight = std::max(lineHeight, size.height());
        // Measured before the spacing is added, so the gap after the last item does not count.
        widest = std::max(widest, x + size.width());
        x += size.width() + spacing;
    }
    result.size = QSizeF(widest, y + lineHeight);
    return result;
}

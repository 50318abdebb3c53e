#include "Widgets/Host/WidgetPlacement.h"

#include <algorithm>

namespace WidgetPlacement {

namespace {

// A widget's window: its face and the strip above it.
QRect footprint(const QRect &face)
{
    return face.adjusted(0, -hoverStrip, 0, 0);
}

QRect withGap(const QRect &rect)
{
    return rect.adjusted(-gap, -gap, gap, gap);
}

} // namespace

QPoint freeSpot(QSize size, const QList<QRect> &taken, const QRect &area)
{
    // A free spot slid left and then up as far as it stays free has its left edge at the margin
    // or a gap right of a widget, and its top at the margin or a gap below one: only those
    // corners need trying.
    QList<int> lefts {area.left() + gap};
    QList<int> tops {area.top() + gap + hoverStrip};
    for (const QRect &face : taken) {
        lefts.append(face.right() + 1 + gap);
        tops.append(face.bottom() + 1 + gap + hoverStrip);
    }
    std::sort(lefts.begin(), lefts.end());
    std::sort(tops.begin(), tops.end());
    for (const int top : tops) {
        for (const int left : lefts) {
            const QRect window = footprint(QRect(QPoint(left, top), size));
            if (!area.contains(withGap(window)))
                continue;
            if (std::none_of(taken.cbegin(), taken.cend(), [&](const QRect &face) {
                    return withGap(footprint(face)).intersects(window);
                }))
                return {left, top};
        }
    }
    const int step = 2 * gap * int(taken.size() % 10);
    return area.topLeft() + QPoint(gap + step, gap + hoverStrip + step);
}

} // namespace WidgetPlacement

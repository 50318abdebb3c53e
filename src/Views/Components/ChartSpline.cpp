#include "Views/Components/ChartSpline.h"

#include <algorithm>

namespace ChartSpline {

QPainterPath line(const QList<QPointF> &points)
{
    QPainterPath path;
    if (points.isEmpty())
        return path;
    path.moveTo(points.first());
    // Each piece from point i to i + 1 leaves and enters along the chord of its neighbours (the
    // ends stand in for their missing neighbour), a sixth of it: the uniform Catmull-Rom curve.
    const qsizetype last = points.size() - 1;
    for (qsizetype i = 0; i < last; ++i) {
        const QPointF &before = points[std::max<qsizetype>(i - 1, 0)];
        const QPointF &from = points[i];
        const QPointF &to = points[i + 1];
        const QPointF &after = points[std::min(i + 2, last)];
        path.cubicTo(from + (to - before) / 6, to - (after - from) / 6, to);
    }
    return path;
}

QPainterPath area(const QList<QPointF> &points, double baselineY)
{
    QPainterPath path = line(points);
    if (points.size() < 2)
        return {};
    path.lineTo(points.last().x(), baselineY);
    path.lineTo(points.first().x(), baselineY);
    path.closeSubpath();
    return path;
}

} // namespace ChartSpline

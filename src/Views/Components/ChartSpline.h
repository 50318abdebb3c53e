// The one smoothed curve of the charts: a Catmull-Rom spline through the points in their given
// order, written as cubic Béziers, so that a line and the area under it share the same edge.
#pragma once

#include <QList>
#include <QPainterPath>
#include <QPointF>

namespace ChartSpline {

// The curve through `points`; a single point gives a path that only moves there, and no points an
// empty path.
QPainterPath line(const QList<QPointF> &points);

// The same curve closed down to `baselineY` at both ends, for filling.
QPainterPath area(const QList<QPointF> &points, double baselineY);

} // namespace ChartSpline

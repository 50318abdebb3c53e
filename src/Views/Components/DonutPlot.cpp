/*
 * Turns values into ring sectors and paints them. setValues() derives the sectors and rebuild()
 * makes a path for each; a new size repeats only the second step, and new colours only repaint.
 */
#include "Views/Components/DonutPlot.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include <algorithm>
#include <numbers>

namespace {

constexpr double degreesPerRadian = 180 / std::numbers::pi;

// A ring sector between two radii, clockwise from twelve o'clock as the sectors count, in
// QPainter's anticlockwise degrees from three o'clock.
QPainterPath ringSector(QPointF centre, qreal inner, qreal outer, double start, double sweep)
{
    QPainterPath path;
    const QRectF outerCircle(centre - QPointF(outer, outer), QSizeF(2 * outer, 2 * outer));
    const QRectF innerCircle(centre - QPointF(inner, inner), QSizeF(2 * inner, 2 * inner));
    // Twelve o'clock is 90 in QPainter's degrees and clockwise is negative: a start of 0 with a
    // sweep of 90 runs from 90 to 0.
    path.arcMoveTo(outerCircle, 90 - start);
    path.arcTo(outerCircle, 90 - start, -sweep);
    // Returns along the inner circle in the opposite direction; arcTo() joins the arcs with a
    // straight edge, and closing the path adds the other.
    path.arcTo(innerCircle, 90 - start - sweep, sweep);
    path.closeSubpath();
    return path;
}

} // namespace

DonutPlot::DonutPlot(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &DonutPlot::colorsChanged, this, [this] { update(); });
}

void DonutPlot::setValues(const QList<qreal> &values)
{
    if (values == m_values)
        return;
    m_values = values;
    m_sectors = donutSectors(QList<double>(values.cbegin(), values.cend()));
    rebuild();
    Q_EMIT valuesChanged();
}

void DonutPlot::setColors(const QList<QColor> &colors)
{
    if (colors == m_colors)
        return;
    m_colors = colors;
    Q_EMIT colorsChanged();
}

void DonutPlot::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        rebuild();
}

void DonutPlot::rebuild()
{
    const QPointF centre(width() / 2, height() / 2);
    const qreal outer = std::min(width(), height()) / 2;
    const qreal inner = outer * innerRatio;
    const qreal middle = (outer + inner) / 2;
    // Each sector is drawn shrunk by the corner radius and stroked with a round-joined pen that
    // wide, which gives back its size with rounded corners.
    const double cut = middle > 0 ? (angularInset + cornerRadius) / middle * degreesPerRadian : 0;
    m_shapes.clear();
    for (const DonutSector &sector : std::as_const(m_sectors)) {
        // With an outer radius of 100 the middle is 79 and the cut 4.5 / 79 in radians, about
        // 3.3°, so a 90° sector is drawn over about 83.5°. The pen gives back 3 points on each
        // side, which leaves the inset of 1.5.
        const double sweep = sector.sweepAngle - 2 * cut;
        // A sector too thin to draw gets an empty path instead of being left out, which keeps the
        // indices of m_shapes and m_sectors in step.
        m_shapes.append(sweep > 0 && outer > 2 * cornerRadius
                                ? ringSector(centre, inner + cornerRadius, outer - cornerRadius,
                                             sector.startAngle + cut, sweep)
                                : QPainterPath());
    }
    update();
}

void DonutPlot::paint(QPainter *painter)
{
    // Also keeps the modulo below from dividing by zero.
    if (m_colors.isEmpty())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    for (qsizetype index = 0; index < m_sectors.size(); ++index) {
        if (m_shapes[index].isEmpty())
            continue;
        const QColor &colour = m_colors[m_sectors[index].index % m_colors.size()];
        // Half of a pen's width falls outside the path, so twice the radius restores exactly what
        // rebuild() took off.
        painter->setPen(QPen(colour, 2 * cornerRadius, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->setBrush(colour);
        painter->drawPath(m_shapes[index]);
    }
}

/*
 * Paints a row of equal rounded segments, each a track with its share of the fraction filled from
 * the left. The setters store a changed value and emit a signal, the constructor ties those
 * signals to a repaint, and paint() reads the shares through fills().
 */
#include "Views/Components/SegmentedBar.h"

#include "ViewModels/Components/SpendFractions.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal gap = 3;
constexpr qreal segmentHeight = 8;
constexpr qreal cornerRadius = 2;

} // namespace

SegmentedBar::SegmentedBar(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setImplicitHeight(segmentHeight);
    connect(this, &SegmentedBar::fractionChanged, this, [this] { update(); });
    connect(this, &SegmentedBar::colorsChanged, this, [this] { update(); });
}

void SegmentedBar::setFraction(double fraction)
{
    // Two NaNs are the same empty bar.
    if (fraction == m_fraction || (std::isnan(fraction) && std::isnan(m_fraction)))
        return;
    m_fraction = fraction;
    Q_EMIT fractionChanged();
}

void SegmentedBar::setSegmentCount(int count)
{
    // Negative counts become 0, for which paint() returns before dividing by the count.
    count = std::max(count, 0);
    if (count == m_segmentCount)
        return;
    m_segmentCount = count;
    // The fills depend on the count too, so it shares the fraction's signal and its repaint.
    Q_EMIT fractionChanged();
}

void SegmentedBar::setColor(const QColor &color)
{
    if (color == m_color)
        return;
    m_color = color;
    Q_EMIT colorsChanged();
}

void SegmentedBar::setTrackColor(const QColor &color)
{
    if (color == m_trackColor)
        return;
    m_trackColor = color;
    Q_EMIT colorsChanged();
}

QList<qreal> SegmentedBar::fills() const
{
    QList<qreal> fills;
    for (int index = 0; index < m_segmentCount; ++index)
        fills.append(segmentFill(index, m_segmentCount, m_fraction));
    return fills;
}

int SegmentedBar::percent() const
{
    return spendPercent(m_fraction);
}

void SegmentedBar::paint(QPainter *painter)
{
    if (m_segmentCount == 0)
        return;
    // Four segments in a width of 100 leave 91 after three gaps, so 22.75 each; a bar narrower
    // than its gaps gets width 0.
    const qreal segmentWidth
            = std::max<qreal>(0, (width() - gap * (m_segmentCount - 1)) / m_segmentCount);
    const qreal top = (height() - segmentHeight) / 2;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    const QList<qreal> segmentFills = fills();
    for (int index = 0; index < m_segmentCount; ++index) {
        const QRectF segment(index * (segmentWidth + gap), top, segmentWidth, segmentHeight);
        QPainterPath shape;
        shape.addRoundedRect(segment, cornerRadius, cornerRadius);
        painter->setBrush(m_trackColor);
        painter->drawPath(shape);
        const qreal fill = segmentFills[index];
        if (fill <= 0)
            continue;
        QPainterPath filled;
        // The right edge moves in by the unfilled part: a segment 20 wide with fill 0.25 keeps 5.
        // Intersecting with the track's shape keeps the rounded corners on the left, while the cut
        // stays straight.
        filled.addRect(segment.adjusted(0, 0, -segment.width() * (1 - fill), 0));
        painter->setBrush(m_color);
        painter->drawPath(shape.intersected(filled));
    }
}

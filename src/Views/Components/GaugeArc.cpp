#include "Views/Components/GaugeArc.h"

#include "Shared/Palette.h"
#include "Views/Components/ChartArcs.h"

#include <QConicalGradient>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <cmath>

namespace {

// QPainter counts degrees anticlockwise from three o'clock; the track starts at the lower left.
constexpr double trackStart = 225;

} // namespace

GaugeArc::GaugeArc(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &GaugeArc::scoreChanged, this, [this] { update(); });
    connect(this, &GaugeArc::lookChanged, this, [this] { update(); });
}

void GaugeArc::setScore(double score)
{
    if (score == m_score || (std::isnan(score) && std::isnan(m_score)))
        return;
    m_score = score;
    Q_EMIT scoreChanged();
}

void GaugeArc::setLineWidth(double width)
{
    if (width == m_lineWidth)
        return;
    m_lineWidth = width;
    Q_EMIT lookChanged();
}

void GaugeArc::setTrackColor(const QColor &color)
{
    if (color == m_trackColor)
        return;
    m_trackColor = color;
    Q_EMIT lookChanged();
}

double GaugeArc::sweep() const
{
    return gaugeSweep(m_score, track);
}

void GaugeArc::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    const qreal side = std::min(width(), height()) - m_lineWidth;
    if (side <= 0)
        return;
    const QRectF circle(QPointF((width() - side) / 2, (height() - side) / 2), QSizeF(side, side));
    QPen pen(m_trackColor, m_lineWidth, Qt::SolidLine, Qt::RoundCap);
    painter->setPen(pen);
    painter->drawArc(circle, int(trackStart * 16), int(-track * 16));

    const double drawn = sweep();
    if (drawn <= 0)
        return;
    // The gradient turns anticlockwise from the track's end at the lower right: green there,
    // amber at the top, red at the start, and each colour held across the gap at the bottom so
    // the round caps take the colour of their own end.
    const Palette &palette = Palette::forScheme(Palette::ColorScheme::light);
    QConicalGradient gradient(circle.center(), trackStart - track);
    gradient.setColorAt(0, palette.brand);
    gradient.setColorAt(0.375, palette.warning);
    gradient.setColorAt(0.75, palette.danger);
    gradient.setColorAt(0.875, palette.danger);
    gradient.setColorAt(0.8751, palette.brand);
    gradient.setColorAt(1, palette.brand);
    pen.setBrush(gradient);
    painter->setPen(pen);
    painter->drawArc(circle, int(trackStart * 16), int(std::round(-drawn * 16)));
}

/*
 * Turns a series of dated values into a line path, an area path and a marker position, which are
 * kept between paints. A new series or a new size runs rebuild(), which fixes the value range,
 * makes both paths and then places the marker. A new selection only moves the marker, and a new
 * colour only repaints. Both scales are made afresh from the stored times, value range and item
 * size whenever they are needed, so drawing, pointer lookup and marker agree.
 */
#include "Views/Components/SparklinePlot.h"

#include "Shared/AppLanguage.h"
#include "ViewModels/QmlRecord.h"
#include "Views/Components/ChartSpline.h"
#include "Views/Components/NearestPoint.h"

#include <QDateTime>
#include <QLinearGradient>
#include <QPainter>
#include <QPen>

#include <algorithm>

namespace {

constexpr qreal lineWidth = 2;
// Room above and below the values for the line's width.
constexpr qreal verticalInset = lineWidth;
constexpr double dayInMilliseconds = 24 * 60 * 60 * 1000.0;

} // namespace

SparklinePlot::SparklinePlot(QQuickItem *parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    // paint() reads the colour itself, so a new one needs no rebuild.
    connect(this, &SparklinePlot::trendColorChanged, this, [this] { update(); });
    // The summary is worked out from the points and the formatter at each read, so a change of
    // either announces it.
    connect(this, &SparklinePlot::pointsChanged, this, &SparklinePlot::summaryChanged);
    connect(this, &SparklinePlot::formatterChanged, this, &SparklinePlot::summaryChanged);
}

QVariant SparklinePlot::points() const
{
    return QVariant::fromValue(m_points);
}

void SparklinePlot::setPoints(const QVariant &points)
{
    const auto given = recordFromQml<QList<NetWorthPoint>>(this, "points", points);
    if (!given)
        return;
    // The card gives its series again with each change of the home screen's answers: the same
    // series keeps the geometry it has, as working out each day's time is most of a rebuild.
    const QList<NetWorthPoint> series = given->value_or(QList<NetWorthPoint>());
    if (std::ranges::equal(series, m_points, [](const NetWorthPoint &a, const NetWorthPoint &b) {
            return a.date == b.date && a.netWorth == b.netWorth;
        }))
        return;
    // Both lists are emptied and filled together: an index into one must name the same point in
    // the other, as summary(), selectAt() and rebuild() rely on.
    m_points.clear();
    m_times.clear();
    for (const NetWorthPoint &point : series) {
        // A point that names no day has nowhere to stand; the service's are refused when read.
        const QDateTime day = point.parsedDate();
        if (!day.isValid())
            continue;
        m_points.append(point);
        m_times.append(double(day.toMSecsSinceEpoch()));
    }
    // Rebuilt before the signal, so that handlers already find the marker placed for the new
    // series.
    rebuild();
    Q_EMIT pointsChanged();
}

void SparklinePlot::setFormatter(ChosenFormatter *formatter)
{
    if (formatter == m_formatter)
        return;
    m_formatter = formatter;
    Q_EMIT formatterChanged();
}

QString SparklinePlot::summary() const
{
    if (m_points.isEmpty() || !m_formatter)
        return {};
    // The series in date order, whatever order it was drawn in.
    const auto [first, last] = std::minmax_element(m_times.cbegin(), m_times.cend());
    // The distance into the times is the index of the point. Where several points share a date,
    // minmax_element gives the first of the earliest and the last of the latest.
    const NetWorthPoint &start = m_points[first - m_times.cbegin()];
    const NetWorthPoint &end = m_points[last - m_times.cbegin()];
    return AppLanguage::localized("From %1 on %2 to %3 on %4")
            .arg(m_formatter->currency(start.netWorth), m_formatter->dayMonth(start.parsedDate()),
                 m_formatter->currency(end.netWorth), m_formatter->dayMonth(end.parsedDate()));
}

void SparklinePlot::setTrendColor(const QColor &color)
{
    if (color == m_trendColor)
        return;
    m_trendColor = color;
    Q_EMIT trendColorChanged();
}

QVariant SparklinePlot::selectedPoint() const
{
    return m_selectedPoint ? QVariant::fromValue(*m_selectedPoint) : QVariant();
}

void SparklinePlot::setSelectedPoint(const QVariant &point)
{
    const auto given = recordFromQml<NetWorthPoint>(this, "selectedPoint", point);
    if (!given)
        return;
    // Two selections are the same when both are null or when date and value both match. The same
    // date with another value counts as new, since the marker then stands at another height.
    const auto same
            = [](const std::optional<NetWorthPoint> &a, const std::optional<NetWorthPoint> &b) {
                  return a.has_value() == b.has_value()
                          && (!a || (a->date == b->date && a->netWorth == b->netWorth));
              };
    if (same(*given, m_selectedPoint))
        return;
    m_selectedPoint = *given;
    placeMarker();
    Q_EMIT selectedPointChanged();
}

void SparklinePlot::selectAt(qreal x)
{
    const std::optional<double> date = dateAt(x);
    if (!date)
        return;
    const std::optional<qsizetype> nearest = nearestIndex(m_times, *date);
    // With an empty series there is no nearest point, and the null passed on clears the selection.
    setSelectedPoint(nearest ? QVariant::fromValue(m_points[*nearest]) : QVariant());
}

void SparklinePlot::clearSelection()
{
    setSelectedPoint(QVariant());
}

std::optional<double> SparklinePlot::dateAt(qreal x) const
{
    return xScale().value(x);
}

ChartScale SparklinePlot::xScale() const
{
    double first = 0;
    double last = 0;
    // Without points the scale covers the day up to now, so that a plot with a width still has a
    // date at each x.
    if (m_times.isEmpty()) {
        last = double(QDateTime::currentMSecsSinceEpoch());
        first = last - dayInMilliseconds;
    } else {
        const auto [low, high] = std::minmax_element(m_times.cbegin(), m_times.cend());
        first = *low;
        last = *high;
        // A single day still spans the plot, so the point stands in its middle.
        if (first == last) {
            // Half a day goes on each side, as a range of no length could not be mapped: in a plot
            // 200 wide, the one time lands at 100.
            first -= dayInMilliseconds / 2;
            last += dayInMilliseconds / 2;
        }
    }
    return ChartScale(first, last, 0, width());
}

ChartScale SparklinePlot::yScale() const
{
    // The range runs from bottom to top because y grows downwards. At a height of 40, the low
    // value stands at 38 and the high one at 2.
    return ChartScale(m_lowValue, m_highValue, height() - verticalInset, verticalInset);
}

void SparklinePlot::rebuild()
{
    if (m_points.isEmpty()) {
        m_lowValue = 0;
        m_highValue = 1;
    } else {
        const auto [low, high]
                = std::minmax_element(m_points.cbegin(), m_points.cend(),
                                      [](const NetWorthPoint &a, const NetWorthPoint &b) {
                                          return a.netWorth < b.netWorth;
                                      });
        const NiceAxis axis = NiceAxis::covering(low->netWorth, high->netWorth);
        m_lowValue = axis.low;
        m_highValue = axis.high;
    }
    // The scales are made only now, because yScale() reads the range set just above.
    const ChartScale x = xScale();
    const ChartScale y = yScale();
    QList<QPointF> positions;
    for (qsizetype index = 0; index < m_points.size(); ++index)
        positions.append({x.position(m_times[index]), y.position(m_points[index].netWorth)});
    m_line = ChartSpline::line(positions);
    m_area = ChartSpline::area(positions, height());
    // The marker depends on the same scales, so a new series or size can move it, or remove it
    // when its date is gone.
    placeMarker();
    update();
}

void SparklinePlot::placeMarker()
{
    // Only the date text has to match. The height below comes from the selected point's own value,
    // not from the matching point of the series.
    const bool marked = m_selectedPoint
            && std::any_of(m_points.cbegin(), m_points.cend(), [this](const NetWorthPoint &point) {
                            return point.date == m_selectedPoint->date;
                        });
    const QPointF position = marked
            ? QPointF(xScale().position(double(m_selectedPoint->parsedDate().toMSecsSinceEpoch())),
                      yScale().position(m_selectedPoint->netWorth))
            : m_markerPosition;
    // This runs on each rebuild and each new selection, so the signal is held back when neither
    // value has changed.
    if (marked == m_hasMarker && position == m_markerPosition)
        return;
    // Both fields are set before their shared signal, so that a handler never reads a new flag
    // with an old position.
    m_hasMarker = marked;
    m_markerPosition = position;
    Q_EMIT markerChanged();
}

void SparklinePlot::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // The paths are in the item's own coordinates, so a mere move leaves them valid.
    if (newGeometry.size() != oldGeometry.size())
        rebuild();
}

void SparklinePlot::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    // The fade spans the item's height rather than the line's, from a quarter opacity at the top
    // edge to none at the bottom edge.
    QLinearGradient fade(0, 0, 0, height());
    QColor top = m_trendColor;
    top.setAlphaF(0.25f);
    QColor bottom = m_trendColor;
    bottom.setAlphaF(0);
    fade.setColorAt(0, top);
    fade.setColorAt(1, bottom);
    // The area goes first so that the line is drawn over it.
    painter->fillPath(m_area, fade);
    QPen pen(m_trendColor, lineWidth);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter->strokePath(m_line, pen);
}

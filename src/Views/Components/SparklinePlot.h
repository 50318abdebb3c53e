// A small chart of a net-worth series without axes: the smoothed line and the area under it
// fading down to nothing, in the trend colour. It turns a pointer's x into the nearest point of
// the series and says where the selected point's marker stands; the view draws the marker, so
// that it can fade on its own. Geometry is rebuilt only when the series or the size changes.
#pragma once

#include "Models/NetWorthPoint.h"
#include "Views/Components/ChartScale.h"
#include "Views/Components/ChosenFormatter.h"

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class SparklinePlot : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    // A list of NetWorthPoint, drawn in the order given; null for none. Anything else is refused
    // with a QML warning.
    Q_PROPERTY(QVariant points READ points WRITE setPoints NOTIFY pointsChanged)
    Q_PROPERTY(QColor trendColor READ trendColor WRITE setTrendColor NOTIFY trendColorChanged)
    // A NetWorthPoint or null. Marked only when some point of the series has the same date text.
    Q_PROPERTY(QVariant selectedPoint READ selectedPoint WRITE setSelectedPoint NOTIFY
                       selectedPointChanged)
    Q_PROPERTY(bool hasMarker READ hasMarker NOTIFY markerChanged)
    // Where the marker stands; kept when the marker goes, so that it can fade where it was.
    Q_PROPERTY(QPointF markerPosition READ markerPosition NOTIFY markerChanged)
    // The formats the spoken summary is written in; none leaves it empty.
    Q_PROPERTY(ChosenFormatter *formatter READ formatter WRITE setFormatter NOTIFY formatterChanged)
    // What a screen reader says for the chart: where the series starts and where it ends, "From
    // $30,000.00 on 1 May to $30,822.58 on 30 May"; empty without points or formats.
    Q_PROPERTY(QString summary READ summary NOTIFY summaryChanged)

public:
    explicit SparklinePlot(QQuickItem *parent = nullptr);

    QVariant points() const;
    void setPoints(const QVariant &points);
    QColor trendColor() const { return m_trendColor; }
    void setTrendColor(const QColor &color);
    QVariant selectedPoint() const;
    void setSelectedPoint(const QVariant &point);
    bool hasMarker() const { return m_hasMarker; }
    QPointF markerPosition() const { return m_markerPosition; }
    ChosenFormatter *formatter() const { return m_formatter; }
    void setFormatter(ChosenFormatter *formatter);
    QString summary() const;

    // A pointer at `x` in the plot: selects the point whose date is nearest to the date there,
    // the earlier of two equally near ones, or nothing when the series is empty. A plot without
    // width has no date anywhere: the selection then stays as it is.
    Q_INVOKABLE void selectAt(qreal x);
    Q_INVOKABLE void clearSelection();

    // The plot's date at `x`, in milliseconds since the epoch; none without width.
    std::optional<double> dateAt(qreal x) const;

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void pointsChanged();
    void trendColorChanged();
    void selectedPointChanged();
    void markerChanged();
    void formatterChanged();
    void summaryChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void rebuild();
    void placeMarker();
    ChartScale xScale() const;
    ChartScale yScale() const;

    QList<NetWorthPoint> m_points;
    // The points' dates in milliseconds, read once per series: an unreadable date stands for the
    // moment the series came.
    QList<double> m_times;
    double m_lowValue = 0;
    double m_highValue = 1;
    QColor m_trendColor;
    std::optional<NetWorthPoint> m_selectedPoint;
    QPointer<ChosenFormatter> m_formatter;
    QPainterPath m_line;
    QPainterPath m_area;
    bool m_hasMarker = false;
    QPointF m_markerPosition;
};

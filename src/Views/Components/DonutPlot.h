// A donut of values: one ring sector per value above 0 from twelve o'clock clockwise, each as
// large as its share, spaced by a small inset and rounded at its corners, filled with the colour
// at its value's position (the colours repeat when there are fewer of them). Values of 0 or below
// take no share and draw nothing. Geometry is rebuilt only when the values or the size change.
#pragma once

#include "Views/Components/ChartArcs.h"

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class DonutPlot : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<qreal> values READ values WRITE setValues NOTIFY valuesChanged)
    Q_PROPERTY(QList<QColor> colors READ colors WRITE setColors NOTIFY colorsChanged)
    // The sectors as drawn, for a reader that wants to know: one per value above 0.
    Q_PROPERTY(int sectorCount READ sectorCount NOTIFY valuesChanged)

public:
    // Of the outer radius.
    static constexpr qreal innerRatio = 0.58;
    // Points cut from each side of a sector, along the ring's middle.
    static constexpr qreal angularInset = 1.5;
    static constexpr qreal cornerRadius = 3;

    explicit DonutPlot(QQuickItem *parent = nullptr);

    const QList<qreal> &values() const { return m_values; }
    void setValues(const QList<qreal> &values);
    const QList<QColor> &colors() const { return m_colors; }
    void setColors(const QList<QColor> &colors);
    int sectorCount() const { return int(m_sectors.size()); }

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void valuesChanged();
    void colorsChanged();

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;

private:
    void rebuild();

    QList<qreal> m_values;
    QList<QColor> m_colors;
    QList<DonutSector> m_sectors;
    // The shape of each sector in m_sectors, or an empty path for one too thin to draw.
    QList<QPainterPath> m_shapes;
};

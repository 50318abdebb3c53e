// A bar of equal segments, 3 points apart and 8 high, each a rounded track that `fraction` fills
// from its leading edge: every 1/count of the fraction fills one segment, and the segment the
// fraction ends in is filled in part (see segmentFill()).
#pragma once

#include <QColor>
#include <QList>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class SegmentedBar : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    // Any value; drawn clamped to 0...1, NaN as 0.
    Q_PROPERTY(double fraction READ fraction WRITE setFraction NOTIFY fractionChanged)
    Q_PROPERTY(int segmentCount READ segmentCount WRITE setSegmentCount NOTIFY fractionChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor trackColor READ trackColor WRITE setTrackColor NOTIFY colorsChanged)
    // The fill of each segment, from the leading one, and the whole percent a reader hears.
    Q_PROPERTY(QList<qreal> fills READ fills NOTIFY fractionChanged)
    Q_PROPERTY(int percent READ percent NOTIFY fractionChanged)

public:
    explicit SegmentedBar(QQuickItem *parent = nullptr);

    double fraction() const { return m_fraction; }
    void setFraction(double fraction);
    int segmentCount() const { return m_segmentCount; }
    void setSegmentCount(int count);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    QColor trackColor() const { return m_trackColor; }
    void setTrackColor(const QColor &color);

    QList<qreal> fills() const;
    int percent() const;

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void fractionChanged();
    void colorsChanged();

private:
    double m_fraction = 0;
    int m_segmentCount = 10;
    QColor m_color;
    QColor m_trackColor;
};

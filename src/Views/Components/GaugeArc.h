// The dial of a score out of 100: a 270° track that opens at the bottom, from the lower left
// round to the lower right, and over it the score's share of the track, stroked with round caps
// in a gradient that runs from red at the start through amber to green at the end.
#pragma once

#include <QColor>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class GaugeArc : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    // The score the arc shows, 0 to 100; see gaugeSweep() for others. Animate it to grow the arc.
    Q_PROPERTY(double score READ score WRITE setScore NOTIFY scoreChanged)
    Q_PROPERTY(double lineWidth READ lineWidth WRITE setLineWidth NOTIFY lookChanged)
    Q_PROPERTY(QColor trackColor READ trackColor WRITE setTrackColor NOTIFY lookChanged)
    // The degrees of the track the score covers, as drawn.
    Q_PROPERTY(double sweep READ sweep NOTIFY scoreChanged)

public:
    static constexpr double track = 270;

    explicit GaugeArc(QQuickItem *parent = nullptr);

    double score() const { return m_score; }
    void setScore(double score);
    double lineWidth() const { return m_lineWidth; }
    void setLineWidth(double width);
    QColor trackColor() const { return m_trackColor; }
    void setTrackColor(const QColor &color);
    double sweep() const;

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void scoreChanged();
    void lookChanged();

private:
    double m_score = 0;
    double m_lineWidth = 14;
    QColor m_trackColor;
};

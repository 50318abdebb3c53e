// A soft shadow of a rectangle with rounded corners, the size of this item: the shape filled with
// the colour and blurred, as a Gaussian blur of the given radius blurs it. Placed behind the item
// that casts it, offset as the light falls. It draws with the scene graph's own vertex-colour
// material, so no shader has to be built or loaded for it: the blur is a band of rings around
// the shape whose opacity falls as the blur's does, one pixel apart.
//
// The software renderer draws none of this; there the item shows nothing.
#pragma once

#include <QColor>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

class RoundedShadow : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(qreal blurRadius READ blurRadius WRITE setBlurRadius NOTIFY blurRadiusChanged)

public:
    explicit RoundedShadow(QQuickItem *parent = nullptr);

    // The shadow's colour where the shape is whole; its alpha is the shadow's strength.
    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    // The shape's corner radius, at most half the shorter side.
    qreal radius() const { return m_radius; }
    void setRadius(qreal radius);
    // How far the blur reaches on either side of the shape's edge: a Gaussian of deviation
    // (blurRadius + 1) / 3.3333, cut off there, as the kit's blurs have always drawn it.
    qreal blurRadius() const { return m_blurRadius; }
    void setBlurRadius(qreal blurRadius);

Q_SIGNALS:
    void colorChanged();
    void radiusChanged();
    void blurRadiusChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *data) override;

private:
    QColor m_color = Qt::black;
    qreal m_radius = 0;
    qreal m_blurRadius = 0;
};

// The outline of a rectangle with circular corners as the points of a polygon, for drawing the
// shape with the scene graph's own geometry. Outlines of one rectangle grown or shrunk by
// different distances have the same number of points, each at the same angle, so that the band
// between two of them can be drawn as one strip.
#pragma once

#include <QList>
#include <QPointF>
#include <QRectF>

namespace RoundedOutline {

// Clockwise from the lower end of the top-left corner's arc, each corner an arc of the same number
// of points (more for a larger radius), the closing point not repeated. `rect` is grown outward by
// `growth` on every side (shrunk when negative) and its corners' radius with it; the radius is at
// most half the shorter side of `rect`, and a corner whose radius would fall below zero is square.
QList<QPointF> points(const QRectF &rect, qreal radius, qreal growth);

} // namespace RoundedOutline

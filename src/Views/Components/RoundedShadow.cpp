/*
 * Turns the item's size, colour, corner radius and blur into a triangle mesh whose vertex colours
 * fade as a blurred edge does. The setters store a changed value, ask for an update and emit their
 * signal; updatePaintNode() then rebuilds the whole mesh in a node it keeps between updates. The
 * mesh runs from the middle outward: a fan of one even strength, then rings whose vertices take
 * their alpha from blurredShare(), with colours interpolated between them.
 */
#include "Views/Components/RoundedShadow.h"

#include "Views/Components/RoundedOutline.h"

#include <QQuickWindow>
#include <QSGGeometryNode>
#include <QSGVertexColorMaterial>

#include <algorithm>
#include <cmath>

namespace {

// The share of a blurred edge's colour at `distance` outside the edge (inside when negative):
// the part of a Gaussian of `deviation` that lies beyond that distance.
qreal blurredShare(qreal distance, qreal deviation)
{
    return 0.5 * std::erfc(distance / (deviation * M_SQRT2));
}

} // namespace

RoundedShadow::RoundedShadow(QQuickItem *parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents);
}

void RoundedShadow::setColor(const QColor &color)
{
    if (m_color == color)
        return;
    m_color = color;
    update();
    Q_EMIT colorChanged();
}

void RoundedShadow::setRadius(qreal radius)
{
    if (qFuzzyCompare(m_radius, radius))
        return;
    m_radius = radius;
    update();
    Q_EMIT radiusChanged();
}

void RoundedShadow::setBlurRadius(qreal blurRadius)
{
    if (qFuzzyCompare(m_blurRadius, blurRadius))
        return;
    m_blurRadius = blurRadius;
    update();
    Q_EMIT blurRadiusChanged();
}

QSGNode *RoundedShadow::updatePaintNode(QSGNode *oldNode, UpdatePaintNodeData *)
{
    // Nothing would show, so the node goes and null is returned in its place; the next visible
    // update makes a new one.
    if (width() <= 0 || height() <= 0 || m_color.alpha() == 0) {
        delete oldNode;
        return nullptr;
    }
    auto *node = static_cast<QSGGeometryNode *>(oldNode);
    if (!node) {
        node = new QSGGeometryNode;
        auto *geometry = new QSGGeometry(QSGGeometry::defaultAttributes_ColoredPoint2D(), 0);
        geometry->setDrawingMode(QSGGeometry::DrawTriangles);
        node->setGeometry(geometry);
        node->setFlag(QSGNode::OwnsGeometry);
        node->setMaterial(new QSGVertexColorMaterial);
        node->setFlag(QSGNode::OwnsMaterial);
    }

    // A negative blur counts as 0, which keeps the deviation at about 0.3 or more, so
    // blurredShare() never divides by zero. A blur of 9 gives about 3.
    const qreal deviation = (std::max(m_blurRadius, qreal(0)) + 1) / 3.3333;
    // Even without blur the band reaches half a unit to either side, which leaves a soft edge.
    const qreal reach = std::max(m_blurRadius, qreal(0.5));
    // Rings a pixel apart, from where the shadow is whole (or the shape's middle, for a shape
    // smaller than the blur) to where it has faded out.
    const qreal inset = std::min(reach, std::min(width(), height()) / 2);
    const qreal pixel = 1.0 / window()->effectiveDevicePixelRatio();
    // For a 100 by 40 item with blur 8 at pixel ratio 2, inset and reach are 8 and a pixel is 0.5,
    // giving 32 rings.
    const int rings = std::max(1, int(std::ceil((inset + reach) / pixel)));
    const QRectF rect(QPointF(0, 0), size());
    const auto colourAt = [this, deviation](QSGGeometry::ColoredPoint2D &vertex,
                                            const QPointF &point, qreal growth) {
        // The vertex colour material takes premultiplied colours.
        const qreal alpha = m_color.alphaF() * blurredShare(growth, deviation);
        vertex.set(float(point.x()), float(point.y()), uchar(qRound(m_color.red() * alpha)),
                   uchar(qRound(m_color.green() * alpha)), uchar(qRound(m_color.blue() * alpha)),
                   uchar(qRound(255 * alpha)));
    };

    // This count holds for every ring, since the number of points depends on the radius before
    // growth. The allocation and the pairing of points by index both rely on it.
    QList<QPointF> inner = RoundedOutline::points(rect, m_radius, -inset);
    const qsizetype count = inner.size();
    QSGGeometry *geometry = node->geometry();
    // A fan of triangles inside, then two triangles for each side of each ring.
    geometry->allocate(int(count * 3 + rings * count * 6));
    QSGGeometry::ColoredPoint2D *vertices = geometry->vertexDataAsColoredPoint2D();
    for (qsizetype index = 0; index < count; ++index) {
        colourAt(*vertices++, rect.center(), -inset);
        colourAt(*vertices++, inner[index], -inset);
        colourAt(*vertices++, inner[(index + 1) % count], -inset);
    }
    qreal innerGrowth = -inset;
    for (int ring = 1; ring <= rings; ++ring) {
        // Growth runs evenly from -inset to reach, which the last ring meets exactly.
        const qreal outerGrowth = -inset + (inset + reach) * ring / rings;
        const QList<QPointF> outer = RoundedOutline::points(rect, m_radius, outerGrowth);
        for (qsizetype index = 0; index < count; ++index) {
            const qsizetype next = (index + 1) % count;
            colourAt(*vertices++, inner[index], innerGrowth);
            colourAt(*vertices++, outer[index], outerGrowth);
            colourAt(*vertices++, inner[next], innerGrowth);
            colourAt(*vertices++, inner[next], innerGrowth);
            colourAt(*vertices++, outer[index], outerGrowth);
            colourAt(*vertices++, outer[next], outerGrowth);
        }
        inner = outer;
        innerGrowth = outerGrowth;
    }
    // The vertices were rewritten in place, so the scene graph has to be told.
    node->markDirty(QSGNode::DirtyGeometry);
    return node;
}
